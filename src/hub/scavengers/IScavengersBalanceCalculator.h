#pragma once

#include <string>

namespace game {

// Every scavenger formula, over the current balance, the levels and the player's progress.
// Integer results are never below 0.
class IScavengersBalanceCalculator {
public:
    virtual ~IScavengersBalanceCalculator();
    // Coins of one run, before the boost.
    virtual int CalculateCoinsReward() = 0;
    virtual float CalculatePerkBoosterChance() = 0;
    virtual int CalculateTotalItemFind() = 0;
    // One resource of a run, before the boost and the random spread; 0 without a weight.
    virtual int CalculateResourceRewardAmount(const std::string& resourceKey, bool isFocused) = 0;
    virtual int CalculateAllPossibleResourceRewardAmount(const std::string& focusedResourceKey) = 0;
    // The "Gas" a run costs.
    virtual int CalculateGasRequirement() = 0;
    // 0 for an index without a level.
    virtual int GetItemFindIncreaseForLevel(int levelIndex) = 0;
    virtual int CalculateIdleScrapLoot(int secondsPassed) = 0;
    virtual int CalculateIdleCoinsLootPerHour() = 0;
    // The item find the completed levels grant.
    virtual int GetScavengersUpgradeItemFind() = 0;
    virtual int CalculateIdleCoinsLoot(int secondsPassed) = 0;
};

}  // namespace game
