#pragma once

#include <string>

#include "foundation/contracts/items/IInventoryDialog.h"
#include "ui/core/Dialog.h"

namespace game {

// The inventory screen, not built yet: the music follows it opening and closing, and the HUD
// counters open it on a resource.
class InventoryDialog final : public Dialog, public IInventoryDialog {
public:
    void OpenOnResources(const std::string& resourceKey) override {
        shownResource_ = resourceKey;
        Open();
    }
    // The resource of the latest OpenOnResources; empty until then.
    const std::string& ShownResource() const { return shownResource_; }

private:
    std::string shownResource_;
};

}  // namespace game
