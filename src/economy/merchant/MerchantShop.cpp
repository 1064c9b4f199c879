/*
 * Sells units from the inventory for coins. Sell checks the amount and both stocks, prices the
 * sale through IMerchantInfo, spends the units, pays the coins and then raises the event; a
 * refusal at any step leaves before coins are added.
 */
#include "economy/merchant/MerchantShop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/merchant/IMerchantInfo.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/Resource.h"

namespace game {

namespace {

constexpr std::string_view kSellSource = "merchant";

}  // namespace

int MerchantShop::Reward(int amount, int unitPrice) {
    // The cast widens before multiplying: 50000 units at 50000 make 2500000000, which would
    // overflow an int and is paid as 2147483647. A negative price pays 0.
    const std::int64_t reward = static_cast<std::int64_t>(amount) * unitPrice;
    return static_cast<int>(std::clamp<std::int64_t>(reward, 0, std::numeric_limits<int>::max()));
}

std::optional<int> MerchantShop::Sell(const std::string& key, int sellAmount) {
    if (sellAmount <= 0) {
        engine::log::Error("[Merchant] refused a sale of " + std::to_string(sellAmount) + " " +
                           key);
        return std::nullopt;
    }
    Resource* resource = inventory_.GetResource(key);
    Resource* coins = inventory_.GetResource(std::string(Constants::SOFT_CURRENCY_KEY));
    if (resource == nullptr || coins == nullptr) {
        engine::log::Error("[Merchant] cannot sell \"" + key + "\": no such stock");
        return std::nullopt;
    }
    const int reward = Reward(sellAmount, merchantInfo_.GetSellCost(key));
    if (!resource->TrySpend(sellAmount, kSellSource)) {
        return std::nullopt;
    }
    coins->Add(reward, kSellSource);
    // Raised last, so listeners see both stocks already updated.
    onResourceSell_.Raise(key);
    return reward;
}

}  // namespace game
