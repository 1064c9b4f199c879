#pragma once

#include "economy/merchant/IMerchantShop.h"
#include "engine/di/Declarations.h"

namespace game {

class IInventory;
class IMerchantInfo;

// Sells the player's resources at the merchant's price: the coins are counted here, in 64
// bits and clamped, and paid only once the units are spent.
class MerchantShop final : public IMerchantShop {
public:
    using Deps = engine::Deps<IInventory, IMerchantInfo>;
    using Contracts = engine::Contracts<IMerchantShop>;

    MerchantShop(IInventory& inventory, IMerchantInfo& merchantInfo)
        : inventory_(inventory), merchantInfo_(merchantInfo) {}

    std::optional<int> Sell(const std::string& key, int sellAmount) override;
    engine::Event<const std::string&>& OnResourceSell() override { return onResourceSell_; }

    // The coins `amount` units fetch at `unitPrice`, clamped to what a stock can hold.
    static int Reward(int amount, int unitPrice);

private:
    IInventory& inventory_;
    IMerchantInfo& merchantInfo_;
    engine::Event<const std::string&> onResourceSell_;
};

}  // namespace game
