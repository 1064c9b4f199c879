/*
 * Registers the spawner and encounter components with the engine's type registry, each under a
 * text name that scene files use.
 */
#include "combat/enemies/SpawnerTypes.h"

#include "combat/enemies/AutoChunkSpawning.h"
#include "combat/enemies/AutoSpawning.h"
#include "combat/enemies/EnemyAmbushOnTriggerEnter.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/MilitaryEncounterSpawner.h"
#include "combat/enemies/RespawnOnPlayerDeath.h"
#include "combat/enemies/SingleTimeEnemySpawn.h"
#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "combat/enemies/SpawnEnemiesOnBuildingAssemble.h"
#include "combat/enemies/SpawnEnemiesWhileInDefendZone.h"
#include "combat/enemies/SpawnEnemyOnDeath.h"
#include "combat/enemies/SpawnEnemyOnObjectiveStart.h"
#include "combat/enemies/SpawnTrigger.h"
#include "combat/enemies/UnclearableEnemySpawn.h"
#include "combat/enemies/encounters/EnemyAmbushTrigger.h"
#include "combat/enemies/encounters/EnemyRailingTrigger.h"
#include "combat/enemies/encounters/EnemyWindowTrigger.h"

namespace game {

// The type argument picks the class and the string is the name it is registered under. Nothing
// ties the two together, so a renamed class keeps its old scene name until the string is changed
// too, and a changed string no longer matches scenes that use the earlier one.
void RegisterSpawnerTypes(engine::TypeRegistry& types) {
    types.Register<EnemySpawner2>("EnemySpawner2");
    types.Register<AutoSpawning>("AutoSpawning");
    types.Register<AutoChunkSpawning>("AutoChunkSpawning");
    types.Register<SpawnTrigger>("SpawnTrigger");
    types.Register<SingleTimeEnemySpawn>("SingleTimeEnemySpawn");
    types.Register<UnclearableEnemySpawn>("UnclearableEnemySpawn");
    types.Register<RespawnOnPlayerDeath>("RespawnOnPlayerDeath");
    types.Register<SpawnEnemiesInWaves>("SpawnEnemiesInWaves");
    types.Register<SpawnEnemiesWhileInDefendZone>("SpawnEnemiesWhileInDefendZone");
    types.Register<SpawnEnemyOnDeath>("SpawnEnemyOnDeath");
    types.Register<SpawnEnemiesOnBuildingAssemble>("SpawnEnemiesOnBuildingAssemble");
    types.Register<SpawnEnemyOnObjectiveStart>("SpawnEnemyOnObjectiveStart");
    types.Register<MilitaryEncounterSpawner>("MilitaryEncounterSpawner");
    // Not to be confused with EnemyAmbushTrigger below: they are two classes with two entries.
    types.Register<EnemyAmbushOnTriggerEnter>("EnemyAmbushOnTriggerEnter");
    // EnemyEncounterBase has no entry of its own; EnemyAmbushTrigger brings in the shared fields
    // through s.Base in its Describe.
    types.Register<EnemyAmbushTrigger>("EnemyAmbushTrigger");
    types.Register<EnemyWindowTrigger>("EnemyWindowTrigger");
    types.Register<EnemyRailingTrigger>("EnemyRailingTrigger");
}

}  // namespace game
