/*
 * Answers two questions about the boss of an expedition zone: how many of its difficulties the
 * player's combat power covers, and what its stored kill record is. Both first resolve the zone to
 * its boss configuration through ZoneBoss, which throws when there is none. Asking for statistics
 * can write to the save data, since a boss without a record gets one.
 */
#include "combat/bosses/BossDataProviderService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/core/IPlayerCalculatorFacade.h"

namespace game {

namespace {

engine::Task<std::shared_ptr<const BossLevelConfig>> ZoneBoss(IBossesConfigsService& configs,
                                                              ExpeditionZoneName zone) {
    auto config = co_await configs.GetBossLevelConfig(zone);
    if (config == nullptr) {
        throw std::invalid_argument("[Bosses] zone " + EnumText(zone) + " has no boss");
    }
    co_return config;
}

}  // namespace

engine::Task<int> BossDataProviderService::GetUnlockedDifficultiesAmount(ExpeditionZoneName zone) {
    const auto config = co_await ZoneBoss(bossesConfigs_, zone);
    const int combatPower = playerCalculatorFacade_.GetTotalCombatPower();
    int unlocked = 0;
    for (int difficulty = 1; difficulty <= config->DifficultiesCount(); ++difficulty) {
        // Power equal to the requirement counts. With requirements of 900, 1125 and 1406 and a
        // power of 1125 the result is 2.
        if (bossFightCalculator_.CalculateCombatPowerForDifficulty(config->enemyType, difficulty) <=
            combatPower) {
            ++unlocked;
        }
    }
    co_return unlocked;
}

engine::Task<BossStatistics> BossDataProviderService::GetBossStatistics(ExpeditionZoneName zone) {
    const auto config = co_await ZoneBoss(bossesConfigs_, zone);
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const auto found = std::ranges::find(expeditions->bossStatistics, config->enemyType,
                                         &BossStatistics::enemyType);
    if (found != expeditions->bossStatistics.end()) {
        co_return *found;
    }
    // emplace_back can invalidate found, so the new row is read through back() and copied, and the
    // copy is returned after saving.
    expeditions->bossStatistics.emplace_back(config->enemyType, 0);
    const BossStatistics created = expeditions->bossStatistics.back();
    saveDataService_.SaveData(expeditions);
    co_return created;
}

}  // namespace game
