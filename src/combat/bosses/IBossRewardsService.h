#pragma once

#include <memory>
#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class BossLevelConfig;
struct GrantedLimitedRewards;
struct ItemPack;

// The limited rewards a boss kind lists per difficulty; each listing drops at most once. A
// difficulty d offers the rewards of difficulties 1 to d. Granted rewards are written to the
// expeditions record by its next save.
class IBossRewardsService {
public:
    virtual ~IBossRewardsService() = default;
    // After a roll of the balance's drop chance, one limited reward not granted yet, drawn at
    // random (the configured pack); none on a failed roll or when every one is granted.
    virtual engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(
        EnemyType bossType, int difficulty) = 0;
    // Only resource and equipment packs are recorded.
    virtual void MarkLimitedRewardAsTaken(EnemyType bossType, const ItemPack& reward) = 0;
    virtual engine::Task<std::vector<std::shared_ptr<const ItemPack>>> GetAllRewards(
        EnemyType bossType, int difficulty, engine::CancellationToken token) = 0;
    // The kind's record, or null.
    virtual const GrantedLimitedRewards* GetGrantedRewards(EnemyType bossType) = 0;
    virtual int GetRewardGrantedCount(const ItemPack& reward, EnemyType bossType) = 0;
    virtual engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType bossType, int difficulty,
                                                          engine::CancellationToken token) = 0;
    // At the kind's highest difficulty.
    virtual engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType bossType,
                                                          engine::CancellationToken token) = 0;
    // The first boss by zone with rewards left, else the one of the highest zone; none
    // without configurations.
    virtual engine::Task<std::shared_ptr<const BossLevelConfig>> GetLastNotCompletedBoss(
        engine::CancellationToken token) = 0;
};

}  // namespace game
