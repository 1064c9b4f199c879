#pragma once

#include <optional>

#include "foundation/contracts/shop/IShopDialog.h"
#include "ui/core/Dialog.h"

namespace game {

// The shop screen, not built yet: the music follows it opening and closing, and the HUD
// counters open it on a group.
class ShopDialog final : public Dialog, public IShopDialog {
public:
    void OpenTo(ShopGroupType group) override {
        openedGroup_ = group;
        Open();
    }
    // The group of the latest OpenTo; none until then.
    std::optional<ShopGroupType> OpenedGroup() const { return openedGroup_; }

private:
    std::optional<ShopGroupType> openedGroup_;
};

}  // namespace game
