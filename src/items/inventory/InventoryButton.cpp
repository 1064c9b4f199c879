/*
 * Drives the HUD backpack: its open and closed look, the landing animation, its marks and the tap
 * that opens the inventory dialog. Injection stores the services, Awake waits until the scene is
 * ready, and SetUp then sets the starting look and subscribes to the events that redraw the marks.
 * The map type splits the behaviour: in an expedition or zombie nest the button takes no taps and
 * its frames slide and resize, elsewhere only the sprite changes and a tap opens the dialog.
 * ReceiveEquipmentAnimation opens the backpack through ToggleBackpackState and closes it the same
 * way when the squash ends.
 */
#include "items/inventory/InventoryButton.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "items/inventory/InventoryDialog.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

// Both are wider and flatter than the resting scale of 1; the second goes further, so the squash
// deepens before it springs back.
const engine::Vector3 kLandingSquash(1.2F, 0.8F, 1.2F);
const engine::Vector3 kDeepSquash(1.3F, 0.7F, 1.3F);
constexpr float kSquashTime = 0.4F;
constexpr float kSlideTime = 0.4F;
constexpr float kClosedX = -400.0F;
constexpr float kWeaponOpenHeight = 253.9F;
constexpr float kWeaponClosedHeight = -64.27F;
constexpr float kWeaponTime = 0.3F;

// Some of these references are optional, so an empty one is passed over.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

engine::RectTransform* RectOf(engine::Transform* transform) {
    return dynamic_cast<engine::RectTransform*>(transform);
}

}  // namespace

void InventoryButton::Describe(engine::Schema<InventoryButton>& s) {
    s.Base<Button>();
    s.Field("backpackImage", &InventoryButton::backpackImage);
    s.Field("weaponImage", &InventoryButton::weaponImage);
    s.Field("openedBackpack", &InventoryButton::openedBackpack);
    s.Field("closedBackpack", &InventoryButton::closedBackpack);
    s.Field("disableInExpeditionImages", &InventoryButton::disableInExpeditionImages);
    s.Field("enableInExpeditionImages", &InventoryButton::enableInExpeditionImages);
    s.Field("upgradeAvailableArrow", &InventoryButton::upgradeAvailableArrow);
    s.Field("newItemAvailable", &InventoryButton::newItemAvailable);
}

void InventoryButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InventoryButton::Construct);
}

void InventoryButton::Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider,
                                IInventory& inventory, IEquipmentUpgrade& equipmentUpgrade,
                                ISceneService& sceneService) {
    uiManager_ = &uiManager;
    mapTypeProvider_ = &mapTypeProvider;
    inventory_ = &inventory;
    equipmentUpgrade_ = &equipmentUpgrade;
    sceneService_ = &sceneService;
}

void InventoryButton::Awake() {
    Button::Awake();
    // The callback may come after the button is gone, so the watch is tested before this is used.
    Scene::Ready([this, alive = Watch()] {
        if (!alive.Expired()) {
            SetUp();
        }
    });
}

// Without a provider the map counts as CampHub, which is not game mode.
bool InventoryButton::InGameMode() const {
    const MapType map =
        mapTypeProvider_ != nullptr ? mapTypeProvider_->MapType() : MapType::CampHub;
    return map == MapType::Expedition || map == MapType::ZombieNest;
}

void InventoryButton::SetUp() {
    const bool gameMode = InGameMode();
    for (const auto& image : disableInExpeditionImages) {
        SetActive(image, !gameMode);
    }
    for (const auto& image : enableInExpeditionImages) {
        SetActive(image, gameMode);
    }
    SetInteractable(!gameMode, false);
    ToggleBackpackState(false);
    UpdateView();
    // Dropping old subscriptions first keeps a repeated SetUp from redrawing the marks twice per
    // event.
    Unsubscribe();
    if (sceneService_ != nullptr) {
        // Once a scene change starts, the marks stop following events and the squash is stopped,
        // so neither runs on while the scene is being replaced.
        subscriptions_.emplace_back(sceneService_->OnSceneChangeStarted(), [this] {
            Unsubscribe();
            backpackSequence_.Kill();
        });
    }
    // Any dialog closing, the inventory's and the shop's among them, redraws the marks.
    if (uiManager_ != nullptr) {
        subscriptions_.emplace_back(uiManager_->OnDialogClosed(),
                                    [this](Dialog&) { UpdateView(); });
    }
    if (inventory_ != nullptr) {
        subscriptions_.emplace_back(inventory_->OnResourceAdded(),
                                    [this](Resource&, int) { UpdateView(); });
        subscriptions_.emplace_back(inventory_->OnAddItem(), [this](Equipment&) { UpdateView(); });
    }
}

void InventoryButton::Unsubscribe() {
    subscriptions_.clear();
}

// In game mode, or while the services are not yet injected, both marks are hidden and nothing is
// computed.
void InventoryButton::UpdateView() {
    if (InGameMode() || inventory_ == nullptr || equipmentUpgrade_ == nullptr) {
        SetActive(upgradeAvailableArrow, false);
        SetActive(newItemAvailable, false);
        return;
    }
    // These pointers lead into the inventory's own list, so they are gathered anew on each call
    // and not kept.
    std::vector<Equipment*> items;
    for (Equipment& item : inventory_->Items()) {
        items.push_back(&item);
    }
    SetActive(upgradeAvailableArrow, equipmentUpgrade_->AnyEquippedUpgradeAvailable(items));
    SetActive(newItemAvailable, inventory_->IsNewItemAvailable());
}

// The sprite changes on all maps, but the movement is for game mode only, where the closed
// backpack rests at x -400 and the open one at 0.
void InventoryButton::ToggleBackpackState(bool isOpen) {
    ShowSprite(backpackImage.Get(), isOpen ? openedBackpack : closedBackpack);
    if (!InGameMode()) {
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Image* image = backpackImage.Get();
    // The slide needs the image inside its own sliding frame; an image on the button itself
    // leaves the HUD where it is.
    const bool framed = image != nullptr && image->gameObject() != gameObject();
    if (engine::RectTransform* slide = framed ? RectOf(image->transform()->Parent()) : nullptr) {
        // A running slide is stopped first, so a quick open and close does not leave two tweens
        // moving the same frame.
        tweens.KillTarget(static_cast<const engine::Object*>(slide));
        engine::DoAnchorPosX(*slide, isOpen ? 0.0F : kClosedX, kSlideTime)
            .SetEase(isOpen ? engine::Ease::OutBack : engine::Ease::InBack)
            .SetLink(Watch());
    }
    engine::Image* weapon = weaponImage.Get();
    engine::Transform* parent = weapon != nullptr ? weapon->transform()->Parent() : nullptr;
    // The frame is the weapon image's grandparent. Its width is kept while the height goes to
    // 253.9 when open and -64.27 when closed; a missing link in the chain skips the step.
    if (engine::RectTransform* frame = parent != nullptr ? RectOf(parent->Parent()) : nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(frame));
        engine::DoSizeDelta(
            *frame, {frame->SizeDelta().x, isOpen ? kWeaponOpenHeight : kWeaponClosedHeight},
            kWeaponTime)
            .SetLink(Watch());
    }
}

void InventoryButton::ReceiveEquipmentAnimation() {
    // The earlier sequence is killed before opening, so its end cannot close the backpack on a
    // newly landed item. Two steps of 0.4 close it 0.8 after the last landing: items at 0 and 0.5
    // keep it open until 1.3.
    backpackSequence_.Kill();
    ToggleBackpackState(true);
    engine::Image* image = backpackImage.Get();
    if (image == nullptr) {
        return;
    }
    engine::Transform& squashed = *image->transform();
    squashed.SetLocalScale(kLandingSquash);
    backpackSequence_ = engine::TweenManager::Current().CreateSequence();
    // The link ties the sequence to the button's life, which the raw this in OnComplete depends
    // on.
    backpackSequence_
        .Append(engine::DoScale(squashed, kDeepSquash, kSquashTime).SetEase(engine::Ease::OutBack))
        .Append(engine::DoScale(squashed, 1.0F, kSquashTime).SetEase(engine::Ease::OutElastic))
        .SetLink(Watch())
        .OnComplete([this] { ToggleBackpackState(false); });
}

// The map check comes before the base handler, so in game mode a click that still gets here has no
// effect at all.
void InventoryButton::ClickPerformed() {
    if (InGameMode()) {
        return;
    }
    Button::ClickPerformed();
    if (uiManager_ != nullptr) {
        uiManager_->OpenDialog<InventoryDialog>();
    }
}

}  // namespace game
