#pragma once

#include <memory>

namespace game {

class BattlepassData;
class IBattlepassService;
class IConfigsService;
class IInventory;
class ISaveDataService;
class ResourceBaseConfig;

struct BattlepassOverflowReward {
    // Rewards that can be collected now.
    int rewardCount = 0;
    // Overflow experience per reward.
    int targetXP = 0;
    // Overflow experience toward the next reward.
    int currentXP = 0;
};

// Experience past the last level turned into silver keys, one per target amount, up to a
// season's maximum.
class BattlepassOverflow {
public:
    static constexpr const char* kKeyResource = "currency_key_silver";
    static constexpr const char* kSource = "battle_overflow";

    BattlepassOverflow(IBattlepassService& service, ISaveDataService& saves, IInventory& inventory,
                       IConfigsService& configs);

    BattlepassOverflowReward CalculateOverflowRewards();
    // The keys collected: their resource and amount; false with nothing to collect.
    bool TryCollectOverflow(const ResourceBaseConfig*& itemConfig, int& amount);
    bool IsMaxOverflowReached();
    int GetRewardLeftCount();
    // Keys a season pays at most.
    int MaxRewards();

private:
    int OverflowExperience();

    IBattlepassService& service_;
    ISaveDataService& saves_;
    IInventory& inventory_;
    IConfigsService& configs_;
};

}  // namespace game
