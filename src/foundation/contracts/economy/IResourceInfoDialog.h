#pragma once

#include <string>

namespace game {

class InventoryGridSlot;

// The resource info screen as the item screens below it open it: both forms mark the resource
// seen and open the screen.
class IResourceInfoDialog {
public:
    virtual ~IResourceInfoDialog() = default;
    virtual void Setup(const std::string& resourceKey) = 0;
    // The slot's resource; the slot's new mark goes once it is marked seen.
    virtual void Setup(InventoryGridSlot& slot) = 0;
};

}  // namespace game
