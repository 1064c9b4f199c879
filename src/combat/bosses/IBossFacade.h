#pragma once

#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossRewardsService.h"
#include "config/balance/EnemyType.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class BossLevelConfig;
class IBossDataProviderService;
class IBossTokensService;
class IBossesConfigsService;

// The boss fights as other features reach them: the five boss services and the operations
// that combine them.
class IBossFacade {
public:
    virtual ~IBossFacade() = default;
    virtual IBossTokensService& Tokens() = 0;
    virtual IBossFightCalculatorService& Calculator() = 0;
    virtual IBossRewardsService& Rewards() = 0;
    virtual IBossDataProviderService& DataProvider() = 0;
    virtual IBossesConfigsService& Configs() = 0;
    // Closes the zone's levels dialog, zooms the map into the selected zone and then loads its
    // boss fight (level 0).
    virtual void StartBossFightLoad() = 0;
    virtual engine::Task<bool> IsZoneHasBoss(ExpeditionZoneName zone) = 0;
    // Counted in the held expeditions record; its next save writes it.
    virtual void IncreaseKillsCount(EnemyType bossType) = 0;
    virtual int GetKillsCount(EnemyType bossType) = 0;
    // The highest difficulty whose boss combat power is below the given one; 1 when none is.
    virtual int GetAvailableDifficultyForCP(int combatPower, const BossLevelConfig& config) = 0;
    // The data provider's current selection; 0 until a boss is chosen.
    virtual EnemyType CurrentBossType() const = 0;
    virtual int CurrentBossDifficulty() const = 0;
};

}  // namespace game
