/*
 * Shows one required resource against what the inventory holds. Setup stores the pack and redraws;
 * after that, a gain of the same resource pulses the label and redraws again. Owned and
 * IsRequirementMeet read the inventory on each call, so no count is cached. Both treat a unique
 * item that is already collected as a special case.
 */
#include "economy/ui/MissingItemInfoWidget.h"

#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/Resource.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

constexpr float PULSE_STRENGTH = 0.15f;
constexpr float PULSE_DURATION = 0.3f;

// A pack whose resource reference is empty gives an empty key instead of dereferencing null.
std::string KeyOf(const ResourcePack& pack) {
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

}  // namespace

void MissingItemInfoWidget::Describe(engine::Schema<MissingItemInfoWidget>& s) {
    s.Base<Button>();
    s.Field("outlineImage", &MissingItemInfoWidget::outlineImage);
    s.Field("requirementImage", &MissingItemInfoWidget::requirementImage);
    s.Field("amountText", &MissingItemInfoWidget::amountText);
    s.Field("meetRequirementSprite", &MissingItemInfoWidget::meetRequirementSprite);
    s.Field("notMeetRequirementSprite", &MissingItemInfoWidget::notMeetRequirementSprite);
    s.Field("traderItemIcon", &MissingItemInfoWidget::traderItemIcon);
}

void MissingItemInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MissingItemInfoWidget::ConstructRequirement);
}

void MissingItemInfoWidget::ConstructRequirement(ISceneService& scene, IInventory& inventory) {
    scene_ = &scene;
    inventory_ = &inventory;
    // Clearing first keeps a repeated injection from leaving two handlers, which would pulse and
    // redraw twice per gain.
    subscriptions_.Clear();
    subscriptions_.Add(inventory.OnResourceAdded(), [this](Resource& resource, int) {
        // Gains can arrive before the first Setup, when there is no pack to compare with.
        if (resourcePack_ && resource.Key() == KeyOf(*resourcePack_)) {
            PulseAmount();
            RefreshVisuals();
        }
    });
    // Once a scene change starts, later gains no longer reach this widget.
    subscriptions_.Add(scene.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void MissingItemInfoWidget::Setup(const ResourcePack& pack) {
    resourcePack_ = pack;
    RefreshVisuals();
}

// A collected unique item counts as 1 whatever amount is held; a resource without an inventory
// entry counts as 0.
int MissingItemInfoWidget::Owned() {
    if (UniqueAndCollected()) {
        return 1;
    }
    const Resource* held = inventory_ != nullptr && resourcePack_
                               ? inventory_->GetResource(KeyOf(*resourcePack_))
                               : nullptr;
    return held != nullptr ? held->Amount() : 0;
}

bool MissingItemInfoWidget::UniqueAndCollected() {
    return inventory_ != nullptr && resourcePack_ &&
           inventory_->IsRequiredItemUniqueAndCollected(KeyOf(*resourcePack_));
}

// With no pack there is nothing to require, so the answer is true. Holding 4 of 5 fails and 5 of 5
// passes, while a collected unique item passes whatever amount the pack asks for.
bool MissingItemInfoWidget::IsRequirementMeet() {
    return !resourcePack_ || UniqueAndCollected() || Owned() >= resourcePack_->amount;
}

void MissingItemInfoWidget::RefreshVisuals() {
    if (!resourcePack_) {
        return;
    }
    const ResourceBaseConfig* resource = resourcePack_->resource.Get();
    if (traderItemIcon) {
        // sourceType is tested as a set of bits, so a resource with several sources still shows
        // the trader icon if Tradeable is among them.
        traderItemIcon->SetActive(resource != nullptr &&
                                  (static_cast<int>(resource->sourceType) &
                                   static_cast<int>(SourceType::Tradeable)) != 0);
    }
    // An empty address is passed when the pack has no resource, so the previous resource's sprite
    // is not requested again.
    ShowSprite(requirementImage.Get(), resource != nullptr ? resource->sprite : SpriteAddress{});
    if (amountText) {
        amountText->SetText(Extensions::ToPrettyNumber(Owned(), SHORTENED_FROM) + "/" +
                            Extensions::ToPrettyNumber(resourcePack_->amount, SHORTENED_FROM));
    }
    ShowSprite(outlineImage.Get(),
               IsRequirementMeet() ? meetRequirementSprite : notMeetRequirementSprite);
}

void MissingItemInfoWidget::PulseAmount() {
    engine::Text* text = amountText.Get();
    if (text == nullptr) {
        return;
    }
    // Gains may follow each other faster than the 0.3 s pulse. Killing the old one and restoring
    // the scale to one keeps the label from drifting in size.
    pulse_.Kill();
    text->transform()->SetLocalScale(engine::Vector3::one);
    pulse_ = engine::DoPunchScale(*text->transform(),
                                  engine::Vector3(PULSE_STRENGTH, PULSE_STRENGTH, PULSE_STRENGTH),
                                  PULSE_DURATION, 0, 0.0f)
                 .SetEase(engine::Ease::InOutSine)
                 .SetUpdate(true);
}

}  // namespace game
