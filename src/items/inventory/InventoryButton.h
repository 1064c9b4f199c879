#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/items/IInventoryButton.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
}

namespace game {

class IUIManager;
class MapTypeProvider;

// The HUD's backpack: a tap opens the inventory outside expeditions and zombie nests, and
// items flying into it open it and squash it as they land.
class InventoryButton final : public Button, public IInventoryButton {
public:
    engine::Ref<engine::Image> backpackImage;  // set in the scene
    SpriteAddress openedBackpack;
    SpriteAddress closedBackpack;

    static void Describe(engine::Schema<InventoryButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider);

    void ToggleBackpackState(bool isOpen) override;
    void ReceiveEquipmentAnimation() override;
    void ClickPerformed() override;

private:
    IUIManager* uiManager_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
};

}  // namespace game
