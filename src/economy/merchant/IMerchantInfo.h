#pragma once

#include <string>
#include <vector>

#include "economy/merchant/MerchantGeneratedOffer.h"
#include "engine/core/Event.h"

namespace game {

// The merchant's daily assortment, kept in the shop record, and its buying prices.
class IMerchantInfo {
public:
    virtual ~IMerchantInfo() = default;
    // Coins paid for one unit of the resource.
    virtual int GetSellCost(const std::string& resourceKey) = 0;
    // One offer per slot that could be restored, in slot order.
    virtual std::vector<MerchantGeneratedOffer> GetOffers() = 0;
    // Marks the saved entry of the offer's slot bought when it still holds the offer's guid.
    virtual void SetOfferPurchased(const MerchantGeneratedOffer& offer) = 0;
    // The localized time until the next renewal.
    virtual std::string GetTimeLeft() = 0;
    // A renewal while the game runs.
    virtual engine::Event<>& OnDailyReset() = 0;
};

}  // namespace game
