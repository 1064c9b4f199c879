#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace game {

// Buys the player's resources for coins.
class IMerchantShop {
public:
    virtual ~IMerchantShop() = default;
    // Spends `sellAmount` units of the resource and pays them at the merchant's price, both with
    // the source "merchant"; answers the coins paid, none when the sale was refused (a count
    // below 1 or above the stock).
    virtual std::optional<int> Sell(const std::string& key, int sellAmount) = 0;
    // After each sale, with the sold resource's key.
    virtual engine::Event<const std::string&>& OnResourceSell() = 0;
};

}  // namespace game
