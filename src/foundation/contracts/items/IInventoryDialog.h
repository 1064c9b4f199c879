#pragma once

#include <string>

namespace game {

// The inventory screen as the HUD counters open it.
class IInventoryDialog {
public:
    virtual ~IInventoryDialog() = default;
    // Opens the inventory on the resources tab at the resource.
    virtual void OpenOnResources(const std::string& resourceKey) = 0;
};

}  // namespace game
