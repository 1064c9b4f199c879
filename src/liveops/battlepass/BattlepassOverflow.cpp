/*
 * Derives overflow rewards from the pass's experience beyond its total, the remote balance and the
 * saved count of rewards already collected. Experience is never spent here, so that count is what
 * keeps a reward from being paid twice. Collecting repeats the calculation, then raises the count
 * and adds the keys.
 */
#include "liveops/battlepass/BattlepassOverflow.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/Resource.h"

namespace game {

BattlepassOverflow::BattlepassOverflow(IBattlepassService& service, ISaveDataService& saves,
                                       IInventory& inventory, IConfigsService& configs)
    : service_(service), saves_(saves), inventory_(inventory), configs_(configs) {}

int BattlepassOverflow::OverflowExperience() {
    // Stays 0 until the experience passes the season's total.
    return std::max(0, service_.GetExperience() - service_.GetTotalXP());
}

BattlepassOverflowReward BattlepassOverflow::CalculateOverflowRewards() {
    const auto& balance = configs_.RemoteGameConfig().challengesBalance;
    const int target = balance.battlepassOverflowTargetXP;
    BattlepassOverflowReward reward;
    reward.targetXP = target;
    // A non-positive target pays nothing rather than dividing by it.
    if (target <= 0) {
        return reward;
    }
    const int overflow = OverflowExperience();
    const int collected = saves_.LoadData<BattlepassData>()->collectedOverflowRewards;
    const int earned = overflow / target;
    // The floor of 0 keeps the range given to std::clamp valid when more was collected than the
    // current maximum allows. With target 100, maximum 5, overflow 250 and 1 collected: earned is
    // 2 and cap is 4, so 1 reward is ready and 50 counts toward the next.
    const int cap = std::max(0, balance.battlepassOverflowMaxRewards - collected);
    reward.rewardCount = std::clamp(earned - collected, 0, cap);
    reward.currentXP = overflow % target;
    return reward;
}

bool BattlepassOverflow::TryCollectOverflow(const ResourceBaseConfig*& itemConfig, int& amount) {
    itemConfig = nullptr;
    amount = 0;
    const int count = CalculateOverflowRewards().rewardCount;
    if (count <= 0) {
        return false;
    }
    // Resolved before the record changes, so a missing resource leaves the count untouched and the
    // rewards collectable.
    Resource* keys = inventory_.GetResource(kKeyResource);
    if (keys == nullptr) {
        return false;
    }
    const auto record = saves_.LoadData<BattlepassData>();
    record->collectedOverflowRewards += count;
    saves_.SaveData(record);
    keys->Add(count, kSource);
    itemConfig = keys->Config();
    amount = count;
    return true;
}

bool BattlepassOverflow::IsMaxOverflowReached() {
    const auto& balance = configs_.RemoteGameConfig().challengesBalance;
    if (balance.battlepassOverflowTargetXP <= 0) {
        return false;
    }
    // Compares experience earned, not rewards collected: a maximum of 5 at target 100 is reached
    // at 500 even with nothing collected.
    return OverflowExperience() >=
           balance.battlepassOverflowMaxRewards * balance.battlepassOverflowTargetXP;
}

int BattlepassOverflow::GetRewardLeftCount() {
    return MaxRewards() - saves_.LoadData<BattlepassData>()->collectedOverflowRewards;
}

int BattlepassOverflow::MaxRewards() {
    return configs_.RemoteGameConfig().challengesBalance.battlepassOverflowMaxRewards;
}

}  // namespace game
