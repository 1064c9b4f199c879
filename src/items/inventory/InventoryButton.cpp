#include "items/inventory/InventoryButton.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "items/inventory/InventoryDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void InventoryButton::Describe(engine::Schema<InventoryButton>& s) {
    s.Base<Button>();
    s.Field("backpackImage", &InventoryButton::backpackImage);
    s.Field("openedBackpack", &InventoryButton::openedBackpack);
    s.Field("closedBackpack", &InventoryButton::closedBackpack);
}

void InventoryButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InventoryButton::Construct);
}

void InventoryButton::Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider) {
    uiManager_ = &uiManager;
    mapTypeProvider_ = &mapTypeProvider;
}

void InventoryButton::ToggleBackpackState(bool isOpen) {
    ShowSprite(backpackImage.Get(), isOpen ? openedBackpack : closedBackpack);
}

void InventoryButton::ReceiveEquipmentAnimation() {
    ToggleBackpackState(true);
    engine::Transform& squashed = *transform();
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&squashed));
    squashed.SetLocalScale(engine::Vector3::one);
    engine::TweenManager::Current()
        .CreateSequence()
        .Append(engine::DoScale(squashed, engine::Vector3(1.3f, 0.7f, 1.3f), 0.4f))
        .Append(engine::DoScale(squashed, 1.0f, 0.4f))
        .SetLink(Watch());
}

void InventoryButton::ClickPerformed() {
    Button::ClickPerformed();
    const MapType map =
        mapTypeProvider_ != nullptr ? mapTypeProvider_->MapType() : MapType::CampHub;
    if (uiManager_ != nullptr && map != MapType::Expedition && map != MapType::ZombieNest) {
        uiManager_->OpenDialog<InventoryDialog>();
    }
}

}  // namespace game
