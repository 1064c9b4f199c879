#pragma once

namespace game {

// The shop's groups that other screens open it on.
enum class ShopGroupType { SoftCurrency = 7, HardCurrency = 8 };

// The shop screen as the HUD counters open it.
class IShopDialog {
public:
    virtual ~IShopDialog() = default;
    // Opens the shop on the group.
    virtual void OpenTo(ShopGroupType group) = 0;
};

}  // namespace game
