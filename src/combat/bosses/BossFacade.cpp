/*
 * Starts boss fights, keeps the kill counts and picks a difficulty for a given combat power,
 * passing the rest on to the boss services. A fight starts in steps: the level dialog closes, the
 * start animation is played, and its callback enters the load state. Kill counts live in the
 * expeditions save record, in rows looked up by boss type.
 */
#include "combat/bosses/BossFacade.h"

#include <algorithm>
#include <limits>

#include "combat/bosses/IBossDataProviderService.h"
#include "combat/bosses/IBossTokensService.h"
#include "combat/bosses/IBossesConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "persistence/records/ExpeditionsSaveData.h"

namespace game {

namespace {

constexpr int kMaxKills = std::numeric_limits<int>::max();

}  // namespace

engine::Task<void> BossFacade::InitializeAsync() {
    tokens_.Initialize();
    // The handler captures this, so the subscription is kept in a member that Dispose resets;
    // otherwise a scene change could call into a destroyed facade.
    sceneChangeFinished_ = engine::ScopedSubscription(sceneService_.OnSceneChangeFinished(),
                                                      [this] { tokens_.Initialize(); });
    return engine::CompletedTask();
}

void BossFacade::StartBossFightLoad() {
    mapTransition_.CloseZoneLevelsDialog();
    // The zone is the one selected now; a later change of selection does not move the fight.
    const ExpeditionZoneName zone = dataProvider_.ZoneName();
    mapTransition_.PlayExpeditionStartAnimation(zone, [this, zone] { LoadBossFight(zone); });
}

void BossFacade::LoadBossFight(ExpeditionZoneName zone) {
    loadExpedition_.EnterLoadExpeditionState(zone, 0, ExpeditionType::BossFight);
}

engine::Task<bool> BossFacade::IsZoneHasBoss(ExpeditionZoneName zone) {
    // A zone without a boss gives false here, where the data provider's zone queries throw.
    co_return co_await configs_.GetBossLevelConfig(zone) != nullptr;
}

void BossFacade::IncreaseKillsCount(EnemyType bossType) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    bool counted = false;
    for (BossStatistics& statistics : expeditions->bossStatistics) {
        if (statistics.enemyType == bossType) {
            // Clamping before adding avoids overflow: at the largest int, min gives one less and
            // the count stays at the largest int.
            statistics.killsCount = std::min(statistics.killsCount, kMaxKills - 1) + 1;
            counted = true;
        }
    }
    if (!counted) {
        expeditions->bossStatistics.emplace_back(bossType, 1);
    }
}

int BossFacade::GetKillsCount(EnemyType bossType) {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    const auto found =
        std::ranges::find(expeditions->bossStatistics, bossType, &BossStatistics::enemyType);
    return found == expeditions->bossStatistics.end() ? 0 : found->killsCount;
}

int BossFacade::GetAvailableDifficultyForCP(int combatPower, const BossLevelConfig& config) {
    // 1 is the floor, returned even when no difficulty qualifies. The loop keeps the last one
    // whose required power is strictly below combatPower: requirements of 900, 1125 and 1406 with
    // a power of 1200 give 2.
    int available = 1;
    for (int difficulty = 1; difficulty <= config.DifficultiesCount(); ++difficulty) {
        if (bossFightCalculator_.CalculateCombatPowerForDifficulty(config.enemyType, difficulty) <
            combatPower) {
            available = difficulty;
        }
    }
    return available;
}

EnemyType BossFacade::CurrentBossType() const {
    return dataProvider_.CurrentBossType();
}

int BossFacade::CurrentBossDifficulty() const {
    return dataProvider_.CurrentBossDifficulty();
}

}  // namespace game
