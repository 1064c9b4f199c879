/*
 * Declares the tunable numbers of scavenge runs and idle loot, with their defaults as member
 * initializers, so a default-constructed balance is complete.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/schema/Schema.h"

namespace game {

// Weight of a resource in a scavenge reward.
struct ResourceWeight {
    std::string resourceKey;
    float weight = 0.0f;

    ResourceWeight() = default;
    // Takes the key by value and moves it, so a temporary string isn't copied again.
    ResourceWeight(std::string resourceKey, float weight)
        : resourceKey(std::move(resourceKey)), weight(weight) {}

    static void Describe(engine::Schema<ResourceWeight>& schema);
};

// Rewards, costs and timing of scavenge runs and idle loot.
class ScavengersBalance {
public:
    int mainCoinCoef = 1125;
    int secondaryCoinCoef = 500;
    float perkBoosterCoef = 10.0f;
    float perkBoosterCoef2 = 0.005f;
    int scrapRewardAmount = 9;
    int equipmentPieces = 3;
    int gasRequirement = 10;
    int resourcePowerBase = 750;
    int resourceCoef = 2250;
    std::int64_t scavengeDuration = 24000;
    float resourceRewardRandomnessCoef = 0.2f;
    // 25200 seconds are 7 hours.
    int maxIdleExplorationTimeInSeconds = 25200;
    int scrapGainPerMaxHours = 6;
    int maxIdleScrapReward = 8;
    // 3600 seconds are 1 hour, well under the 7-hour maximum above.
    int minSecondsToClaimIdleRewards = 3600;
    // The weights are relative and add up to 4710, not to 100 or 1000; Leather weighs about 6.5
    // times as much as Branch. The keys are spelled as in the ResourcesBalance price list.
    std::vector<ResourceWeight> resourceWeights{
        {"Branch", 185},
        {"Metal", 185},
        {"Wood", 185},
        {"Glass", 369},
        {"Plastic", 185},
        {"Fabric", 277},
        {"Rubber", 369},
        {"Ceramics", 369},
        {"Cement", 462},
        {"Aluminum", 462},
        {"Electronic parts", 462},
        {"Leather", 1200},
    };

    static void Describe(engine::Schema<ScavengersBalance>& schema);
};

}  // namespace game
