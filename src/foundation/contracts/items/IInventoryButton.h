#pragma once

namespace game {

// The HUD's backpack button as icon flights into the inventory use it.
class IInventoryButton {
public:
    virtual ~IInventoryButton() = default;
    // Shows the backpack open or closed.
    virtual void ToggleBackpackState(bool isOpen) = 0;
    // Opens the backpack and squashes it as an item lands.
    virtual void ReceiveEquipmentAnimation() = 0;
};

}  // namespace game
