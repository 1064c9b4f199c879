/*
 * Implements the global enemy level and the queries over registered enemies. A level goes from a
 * completed expedition through its zone configuration to SetEnemyLevel, which stores it. The
 * queries walk the registry's references and skip those that have gone empty. Deaths announced by
 * the combat service are raised again as an event without arguments.
 */
#include "combat/enemies/EnemyFacade.h"

#include <algorithm>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ICombat.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

EnemyFacade::EnemyFacade(ISceneService& sceneService, IZonesQueries& zones,
                         IEnemyRegistryService& registry, IEnemyCombatService& combat,
                         IEnemySpawningService& spawning, IEnemyGuidanceService& guidance,
                         IEnemyUnlockService& unlock, IEnemyPool& pool)
    : zones_(zones),
      registry_(registry),
      combat_(combat),
      spawning_(spawning),
      guidance_(guidance),
      unlock_(unlock),
      pool_(pool),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(),
                          [this] {
                              // The registry is emptied first because the reset lets go of the
                              // handler that is running; nothing after it may use the captured
                              // `this`.
                              registry_.Clear();
                              sceneChangeStarted_.Reset();
                          }),
      enemyDeath_(combat.OnEnemyDeath(), [this](IEnemy&) { anyEnemyDeath_.Raise(); }) {}

// All the work is done before the call returns, so the task handed back is already complete.
engine::Task<void> EnemyFacade::InitializeAsync() {
    unlock_.Initialize();
    SetLastExpeditionEnemyLevel();
    return engine::CompletedTask();
}

void EnemyFacade::SetEnemyLevel(int level) {
    // Levels below 1 are raised to it: 0 and -3 are both stored as 1.
    globalLevel_ = std::max(level, 1);
}

std::vector<const IEnemy*> EnemyFacade::GetBossEnemies() {
    const std::vector<ActorEnemy*> bosses = registry_.GetBossEnemies();
    // A vector of ActorEnemy pointers does not convert to one of IEnemy pointers, so the range is
    // copied and each pointer converted; the enemies themselves are not copied.
    return {bosses.begin(), bosses.end()};
}

void EnemyFacade::SetLastExpeditionEnemyLevel() {
    SetLevelOf(zones_.GetLastCompletedExpedition());
}

void EnemyFacade::SetLastExpeditionEnemyLevel(ExpeditionZoneName zone) {
    SetLevelOf(zones_.GetLastCompletedExpedition(zone));
}

// Reads the configuration at the index before the given one, the first when that is negative.
void EnemyFacade::SetLevelOf(const SpecificExpedition& expedition) {
    // A levelIndex of 5 reads index 4; 1 and 0 both read index 0.
    const int index = std::max(expedition.levelIndex - 1, 0);
    const ExpeditionLevelConfigEditor* config =
        zones_.GetZoneLevelConfig(expedition.zoneName, index);
    // A missing configuration is only logged, and the level set earlier stays in force.
    if (config == nullptr) {
        engine::log::Error("Level config for zone " + EnumText(expedition.zoneName) + " is null");
        return;
    }
    SetEnemyLevel(config->enemyLevel);
}

std::vector<IDamageable*> EnemyFacade::Enemies() const {
    std::vector<IDamageable*> enemies;
    enemies.reserve(registry_.Enemies().size());
    for (const auto& entry : registry_.Enemies()) {
        // There is no check for Alive here, unlike in AnyEnemyTargets, so a dead enemy that is
        // still registered can be in the list.
        if (const ActorEnemy* enemy = entry.Get(); enemy != nullptr && enemy->Damageable()) {
            enemies.push_back(enemy->Damageable());
        }
    }
    return enemies;
}

bool EnemyFacade::AnyEnemyTargets(const IDamageable& target) const {
    return std::any_of(registry_.Enemies().begin(), registry_.Enemies().end(),
                       [&target](const engine::Ref<ActorEnemy>& entry) {
                           const ActorEnemy* enemy = entry.Get();
                           // Combat is optional and is tested before its target is read. The
                           // target is compared by address, so it must be the very same object.
                           return enemy != nullptr && enemy->Alive() &&
                                  enemy->Combat() != nullptr &&
                                  enemy->Combat()->Target() == &target;
                       });
}

}  // namespace game
