#pragma once

#include "foundation/contracts/shop/ShopGroupType.h"

namespace game {

// The shop screen as the HUD counters open it.
class IShopDialog {
public:
    virtual ~IShopDialog() = default;
    // Opens the shop on the group.
    virtual void OpenTo(ShopGroupType group) = 0;
};

}  // namespace game
