#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// Gem price per unit of a resource, and the harvest-tool level from which it can be gathered.
struct ResourcePrice {
    std::string resourceKey;
    float price = 0.0f;
    int requiredToolLevel = 0;

    ResourcePrice() = default;
    ResourcePrice(std::string resourceKey, float price, int requiredToolLevel)
        : resourceKey(std::move(resourceKey)), price(price), requiredToolLevel(requiredToolLevel) {}

    static void Describe(engine::Schema<ResourcePrice>& schema);
};

// Gem prices of resources and what a rewarded ad is worth in gems.
class ResourcesBalance {
public:
    int watchAdGemPrice = 20;
    std::vector<ResourcePrice> resourcePricesInGems;
    std::vector<ResourcePrice> resourcePricesInGemsOverride;
    int defaultRewardResourceAmountForWatchingAd = 1;
    float getResourceForGemsDefaultCost = 500.0f;

    ResourcesBalance();

    static void Describe(engine::Schema<ResourcesBalance>& schema);
};

}  // namespace game
