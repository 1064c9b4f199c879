#pragma once

#include <optional>

#include "foundation/contracts/ui/IUIManager.h"

namespace game {

// The screens a HUD counter (or a currency shortage dialog) opens, from subsystems above the UI
// layer, named by the composition: the shop (as an IShopDialog) and the inventory (as an
// IInventoryDialog), and the battle pass a header counter's tap closes.
struct CounterTapDialogs {
    DialogTypeId shop;
    DialogTypeId inventory;
    std::optional<DialogTypeId> battlePass = std::nullopt;
};

}  // namespace game
