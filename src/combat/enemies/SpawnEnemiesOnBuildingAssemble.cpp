/*
 * Starts a round of spawning when the observed building reports that it is complete. Awake
 * subscribes to two events of the building, and both lead to SpawnAll, which visits the points one
 * after another. The callbacks hold a Ref instead of `this`, so a round started late finds out
 * that the component is gone.
 */
#include "combat/enemies/SpawnEnemiesOnBuildingAssemble.h"

#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/SingleTimeEnemySpawn.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"

namespace game {

void SpawnEnemiesOnBuildingAssemble::Describe(engine::Schema<SpawnEnemiesOnBuildingAssemble>& s) {
    s.Field("repairableBuildingToObserve",
            &SpawnEnemiesOnBuildingAssemble::repairableBuildingToObserve);
    s.Field("spawners", &SpawnEnemiesOnBuildingAssemble::spawners);
}

void SpawnEnemiesOnBuildingAssemble::Awake() {
    // The scene reference has the general building type, so one that is set but not repairable
    // ends up here as null, just like an unset one.
    auto* building = dynamic_cast<IRepairableBuilding*>(repairableBuildingToObserve.Get());
    if (building == nullptr) {
        engine::log::Error("SpawnEnemiesOnBuildingAssemble on \"" + gameObject()->Name() +
                           "\" observes no repairable building");
        return;
    }
    const engine::Ref<SpawnEnemiesOnBuildingAssemble> self(this);
    assembled_ = engine::ScopedSubscription(building->AssembleCompleted(),
                                            [self] { SpawnAll(self).Forget(); });
    // Covers a building that is already assembled when it initialises; one completed later arrives
    // through AssembleCompleted.
    initialized_ = engine::ScopedSubscription(building->Initialized(), [self, building] {
        if (building->IsAssembled()) {
            SpawnAll(self).Forget();
        }
    });
}

void SpawnEnemiesOnBuildingAssemble::OnDestroy() {
    assembled_ = {};
    initialized_ = {};
}

engine::Task<void> SpawnEnemiesOnBuildingAssemble::SpawnAll(
    engine::Ref<SpawnEnemiesOnBuildingAssemble> self) {
    if (!self) {
        co_return;
    }
    // The copy lets the round go on if the component, and its own list, disappears during a wait.
    const std::vector<engine::Ref<EnemySpawner2>> points = self->spawners;
    for (const engine::Ref<EnemySpawner2>& point : points) {
        EnemySpawner2* spawner = point.Get();
        if (spawner == nullptr) {
            continue;
        }
        // An eliminated point destroys itself only after a short delay, so its reference can still
        // resolve here and must be filtered out.
        if (const auto* once = spawner->GetComponent<SingleTimeEnemySpawn>();
            once != nullptr && once->IsEliminated()) {
            continue;
        }
        co_await spawner->Spawn();
    }
}

}  // namespace game
