/*
 * Runs one row of a repair dialog: it shows how much of a resource is placed against how much is
 * required, and its button either places more or points the player to a source. Setup binds the
 * row to a resource and a building, whose data is then looked up by the resource's key. ShowState
 * sets the completed flag together with the look that goes with it, reached from RefreshVisuals at
 * once and from BounceItem after its animation. PlaceOrFind decides between placing, the
 * expedition dialogs, a camera pan and a text hint.
 */
#include "hub/dialogs/RepairItemWidget.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/loot/LootResource.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/NumberText.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/map/MapChunk.h"
#include "world/services/IWorldObjectsService.h"

namespace game {
namespace {

// The item image grows to 1.2 in 0.15 and returns to 1.0 in 0.08, so BounceItem updates the amount
// 0.23 after the bounce starts.
constexpr float kBounceScale = 1.2F;
constexpr float kBounceUp = 0.15F;
constexpr float kBounceDown = 0.08F;
// The checkmark grows from 0 past its full size to 1.2 in 0.2, then settles at 1.0 in 0.1.
constexpr float kCheckmarkPop = 1.2F;
constexpr float kCheckmarkUp = 0.2F;
constexpr float kCheckmarkDown = 0.1F;

void Paint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* found = image.Get()) {
        found->SetColor(color);
    }
}

}  // namespace

void RepairItemWidget::Describe(engine::Schema<RepairItemWidget>& s) {
    s.Field("completedBackground", &RepairItemWidget::completedBackground);
    s.Field("completedOutline", &RepairItemWidget::completedOutline);
    s.Field("uncompletedBackground", &RepairItemWidget::uncompletedBackground);
    s.Field("uncompletedOutline", &RepairItemWidget::uncompletedOutline);
    s.Field("traderIcon", &RepairItemWidget::traderIcon);
    s.Field("tableImage", &RepairItemWidget::tableImage);
    s.Field("outlineImage", &RepairItemWidget::outlineImage);
    s.Field("itemBackground", &RepairItemWidget::itemBackground);
    s.Field("itemImage", &RepairItemWidget::itemImage);
    s.Field("collectedAmountText", &RepairItemWidget::collectedAmountText);
    s.Field("itemNameText", &RepairItemWidget::itemNameText);
    s.Field("checkmarkRect", &RepairItemWidget::checkmarkRect);
    s.Field("defaultSprite", &RepairItemWidget::defaultSprite);
    s.Field("nonInteractableSprite", &RepairItemWidget::nonInteractableSprite);
    s.Field("fixButton", &RepairItemWidget::fixButton);
    s.Field("buttonImage", &RepairItemWidget::buttonImage);
}

void RepairItemWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RepairItemWidget::Construct);
}

void RepairItemWidget::Construct(IConfigsService& configsService,
                                 IWorldObjectsService& worldObjectsService,
                                 ICinematicsService& cinematicsService, IZonesFacade& zonesFacade,
                                 ILocalizationService& localizationService, IInventory& inventory,
                                 ISceneService& sceneService, IUIManager& uiManager,
                                 ISounds& sounds, IFeatureUnlocks& featureUnlocks) {
    configsService_ = &configsService;
    worldObjectsService_ = &worldObjectsService;
    cinematicsService_ = &cinematicsService;
    zonesFacade_ = &zonesFacade;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
    sounds_ = &sounds;
    featureUnlocks_ = &featureUnlocks;
    // Old handlers go first, so constructing twice can't make one click place resources twice.
    subscriptions_.Clear();
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    // A change in the inventory can alter the button's sprite even when the placed amount stays
    // the same, so the whole row is refreshed.
    subscriptions_.Add(inventory.OnAnyResourceChanged(), [this] { RefreshVisuals(); });
    if (Button* button = fixButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { PlaceOrFind(); });
    }
}

// Can be called again for a row that served another building, as the bound values are replaced
// before the refresh. A null config leaves an empty key and the old visuals, because
// RefreshVisuals returns early.
void RepairItemWidget::Setup(std::shared_ptr<const ResourceConfig> resourceConfig,
                             RepairableBuildingBehaviour& building, int required) {
    resourceConfig_ = std::move(resourceConfig);
    building_ = &building;
    key_ = resourceConfig_ != nullptr ? resourceConfig_->key : std::string();
    resourceRequirement_ = required;
    RefreshVisuals();
}

// Asks the building each time instead of caching: 0 when the building is gone, has no list or has
// no entry for the key.
int RepairItemWidget::PlacedAmount() const {
    const RepairableBuildingBehaviour* building = building_.Get();
    const std::vector<ResourceInfo>* placed =
        building != nullptr ? building->CollectedResources() : nullptr;
    if (placed == nullptr) {
        return 0;
    }
    auto entry = std::find_if(placed->begin(), placed->end(),
                              [this](const ResourceInfo& info) { return info.Key == key_; });
    return entry != placed->end() ? entry->Amount : 0;
}

// Takes the first of the building's requirements that matches the key, and falls back on the
// amount given to Setup when the building is gone or does not list it.
int RepairItemWidget::RequiredAmount() const {
    const RepairableBuildingBehaviour* building = building_.Get();
    if (building == nullptr) {
        return resourceRequirement_;
    }
    for (const ResourcePack& pack : building->requiredItems) {
        if (pack.resource.Get() != nullptr && pack.resource.Get()->key == key_) {
            return pack.amount;
        }
    }
    return resourceRequirement_;
}

void RepairItemWidget::RefreshVisuals() {
    if (resourceConfig_ == nullptr) {
        return;
    }
    const std::string nameKey =
        resourceConfig_->displayName.empty() ? resourceConfig_->key : resourceConfig_->displayName;
    if (engine::Text* name = itemNameText.Get()) {
        name->SetText(localizationService_->GetLocalizedString(nameKey));
    }
    ShowSprite(itemImage.Get(), resourceConfig_->sprite);
    if (engine::GameObject* icon = traderIcon.Get()) {
        icon->SetActive(HasSource(resourceConfig_->sourceType, SourceType::Tradeable));
    }
    // Silent, as this runs on setup and on inventory changes; the accept sound belongs to the end
    // of a bounce.
    ShowState(PlacedAmount(), resourceRequirement_, false);
}

void RepairItemWidget::ShowState(int placed, int required, bool checkmarkSound) {
    if (engine::Text* amount = collectedAmountText.Get()) {
        amount->SetText(Extensions::ToFraction(placed, required));
    }
    // 3 of 5 is missing, while 5 of 5 and 6 of 5 both count as completed. The flag, the colors and
    // the button's visibility all follow from this one test.
    const bool missing = placed < required;
    isCompleted_ = !missing;
    Paint(itemBackground,
          static_cast<engine::Color>(missing ? uncompletedBackground : completedBackground));
    Paint(tableImage, missing ? engine::Color(1.0F, 1.0F, 1.0F, 1.0F)
                              : static_cast<engine::Color>(completedOutline));
    Paint(outlineImage,
          static_cast<engine::Color>(missing ? uncompletedOutline : completedOutline));
    if (Button* button = fixButton.Get()) {
        button->gameObject()->SetActive(missing);
    }
    if (!missing) {
        if (engine::Transform* checkmark = checkmarkRect.Get()) {
            // An earlier pop may still be running and would go on writing the scale, so it is
            // killed before the checkmark is put back to zero.
            engine::TweenManager::Current().KillTarget(
                static_cast<const engine::Object*>(checkmark));
            checkmark->SetLocalScale(engine::Vector3::zero);
            engine::Sequence pop = engine::TweenManager::Current().CreateSequence();
            pop.Append(engine::DoScale(*checkmark, kCheckmarkPop, kCheckmarkUp)
                           .SetEase(engine::Ease::InSine));
            pop.Append(
                engine::DoScale(*checkmark, 1.0F, kCheckmarkDown).SetEase(engine::Ease::InSine));
            if (checkmarkSound) {
                // Appended last, so the sound comes once the checkmark has settled. The sequence
                // may outlast the widget, hence the watch before sounds_ is used.
                pop.AppendCallback([this, alive = Watch()] {
                    if (!alive.Expired()) {
                        sounds_->PlayAt(sounds_->Events().repairPartAccept,
                                        transform()->Position());
                    }
                });
            }
        }
    }
    ShowButtonSprite();
}

void RepairItemWidget::ShowButtonSprite() {
    engine::Image* image = buttonImage.Get();
    const RepairableBuildingBehaviour* building = building_.Get();
    if (image == nullptr || building == nullptr) {
        return;
    }
    // Only the picture changes here. The button stays active while something is missing, and a
    // click with nothing to place goes on to the search in PlaceOrFind.
    image->SetSprite(building->HaveResourcesToPlace(key_) ? defaultSprite.Shared()
                                                          : nonInteractableSprite.Shared());
}

void RepairItemWidget::BounceItem() {
    engine::Image* image = itemImage.Get();
    if (image == nullptr) {
        return;
    }
    engine::Transform& item = *image->transform();
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&item));
    engine::Sequence bounce = engine::TweenManager::Current().CreateSequence();
    bounce.Append(engine::DoScale(item, kBounceScale, kBounceUp));
    bounce.Append(engine::DoScale(item, 1.0F, kBounceDown).SetEase(engine::Ease::InSine));
    bounce.AppendCallback([this, alive = Watch()] {
        if (alive.Expired()) {
            return;
        }
        // The amounts are read when the bounce ends, so the row shows all that was placed up to
        // this point. RequiredAmount asks the building again instead of relying on the amount kept
        // from Setup.
        ShowState(PlacedAmount(), RequiredAmount(), true);
        // Raised after ShowState, so a listener that looks at the row's completion finds the new
        // state.
        OnUpdate.Raise();
    });
}

void RepairItemWidget::PlaceOrFind() {
    RepairableBuildingBehaviour* building = building_.Get();
    if (building == nullptr) {
        return;
    }
    if (building->HaveResourcesToPlace(key_)) {
        // The bounce waits for the placed amount's flight to land.
        building->PlaceResources(key_, itemImage ? itemImage->transform() : nullptr,
                                 [this, alive = Watch()] {
                                     if (!alive.Expired()) {
                                         BounceItem();
                                     }
                                 });
        return;
    }
    const auto config = configsService_->GetResourceBaseConfig(key_);
    const std::optional<SpecificExpedition> expedition =
        config != nullptr ? zonesFacade_->GetExpeditionWithItem(config->key) : std::nullopt;
    // An expedition that has the item comes before a search of the world, but only with the
    // Expeditions feature unlocked. While it is locked, the result still picks the wording of the
    // text hint.
    if (expedition && featureUnlocks_->IsUnlocked(FeatureTypeId::Expeditions)) {
        ShowExpedition(*expedition);
        return;
    }
    engine::Transform* source = worldObjectsService_->FindClosestResourceSource(key_);
    if (source == nullptr) {
        ShowRegularHint(expedition.has_value());
        return;
    }
    // Loot is tested before the tradeable check because it has its own rule for locked map chunks,
    // whatever the resource's source type.
    if (source->gameObject()->GetComponent<LootResource>() != nullptr) {
        ShowLootHint(*source);
        return;
    }
    const bool tradeable =
        config != nullptr && HasSource(config->sourceType, SourceType::Tradeable);
    // What remains for the pan is a tradeable resource whose source is not a ResourceBehaviour. A
    // null config counts as not tradeable and ends in the text hint.
    if (source->gameObject()->GetComponent<ResourceBehaviour>() != nullptr || !tradeable) {
        ShowRegularHint(expedition.has_value());
        return;
    }
    PanTo(engine::Ref<engine::Transform>(source)).Forget();
}

void RepairItemWidget::ShowExpedition(const SpecificExpedition& expedition) {
    uiManager_->OpenDialog<ExpeditionMapDialog>();
    // For a zone that is not reached and available, the map only scrolls to it; otherwise the
    // levels dialog opens at the expedition's level.
    if (!zonesFacade_->IsZoneReachedAndAvailable(expedition.zoneName)) {
        if (auto* map = uiManager_->GetDialog<ExpeditionMapDialog>()) {
            map->ScrollTo(expedition.zoneName);
        }
        return;
    }
    if (auto* levels = uiManager_->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(expedition.zoneName, expedition.levelIndex, true).Forget();
    }
}

// The Ref is taken by value, so it lives in the coroutine's frame across the wait. It is resolved
// only after the config arrives; if the source is gone by then, or there is no config, no pan
// plays.
engine::Task<void> RepairItemWidget::PanTo(engine::Ref<engine::Transform> source) {
    const auto config = co_await configsService_->GetDefaultCameraFollowTargetConfig();
    if (engine::Transform* found = source.Get(); found != nullptr && config != nullptr) {
        cinematicsService_->PlayCameraPan(ICameraBehaviour::Instance(), *found, *config);
    }
}

void RepairItemWidget::ShowLootHint(engine::Transform& source) {
    const MapChunk* chunk = source.gameObject()->GetComponentInParent<MapChunk>(true);
    // Loot in a locked chunk gets a text instead of a pan. Loot outside any chunk is treated like
    // loot in an unlocked one.
    if (chunk != nullptr && !chunk->Unlocked()) {
        ShowText(localizationService_->GetLocalizedString("FIND") + " " + UpperName());
        return;
    }
    PanTo(engine::Ref<engine::Transform>(&source)).Forget();
}

void RepairItemWidget::ShowRegularHint(bool foundInExpedition) {
    const RepairableBuildingBehaviour* building = building_.Get();
    // This one pair of building and resource has its own message, which wins over both general
    // ones.
    if (building != nullptr && building->Id == Constants::REPAIRABLE_BUILDING_PLANE_WING &&
        key_ == "MetalParts") {
        ShowText(localizationService_->GetLocalizedString("UNLOCK_COURIER_FIRST"));
        return;
    }
    // When the flag is true, an expedition has the item but the feature is still locked, since
    // PlaceOrFind opens the map otherwise.
    ShowText(localizationService_->GetLocalizedString(foundInExpedition ? "FIND" : "GET_MORE") +
             " " + UpperName());
}

std::string RepairItemWidget::UpperName() const {
    std::string name = resourceConfig_ != nullptr
                           ? localizationService_->GetLocalizedString(resourceConfig_->displayName)
                           : key_;
    // The character is taken as unsigned char because toupper is undefined for negative values
    // other than EOF, which bytes of non-ASCII text can be.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

void RepairItemWidget::ShowText(const std::string& text) {
    auto* info = uiManager_->GetDialog<InformationalDialog>();
    if (info == nullptr) {
        engine::log::Error("RepairItemWidget: no informational dialog for \"" + text + "\"");
        return;
    }
    // A template without the button still gets its hint, placed at the row itself.
    const engine::Vector3 at =
        fixButton ? fixButton->transform()->Position() : transform()->Position();
    info->Show(at, text, kHintLifetime);
}

}  // namespace game
