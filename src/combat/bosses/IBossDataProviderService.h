#pragma once

#include "config/balance/EnemyType.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

struct BossStatistics;

// The boss selection the boss UI sets and the fight reads (in memory only, zero until set),
// and the per-boss statistics of the expeditions record. Both operations answer only for a
// zone that has a boss; for another the task faults.
class IBossDataProviderService {
public:
    virtual ~IBossDataProviderService() = default;
    virtual EnemyType CurrentBossType() const = 0;
    virtual void SetCurrentBossType(EnemyType bossType) = 0;
    virtual int CurrentBossDifficulty() const = 0;
    virtual void SetCurrentBossDifficulty(int difficulty) = 0;
    virtual ExpeditionZoneName ZoneName() const = 0;
    virtual void SetZoneName(ExpeditionZoneName zone) = 0;
    // The difficulties whose boss combat power the player's total combat power reaches.
    virtual engine::Task<int> GetUnlockedDifficultiesAmount(ExpeditionZoneName zone) = 0;
    // A copy of the zone boss's entry; a boss never met gets one (0 kills, new), saved at once.
    virtual engine::Task<BossStatistics> GetBossStatistics(ExpeditionZoneName zone) = 0;
};

}  // namespace game
