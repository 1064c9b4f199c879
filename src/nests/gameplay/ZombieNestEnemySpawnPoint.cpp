/*
 * Links an enemy spawner to the run's spawn points. Injection must come before Awake, since Awake
 * registers the point through the gameplay services and does nothing without them; OnDestroy takes
 * it off the list again. Spawn then turns the percent field into a chance, rolls it and lets the
 * spawner release the enemy.
 */
#include "nests/gameplay/ZombieNestEnemySpawnPoint.h"

#include <algorithm>
#include <cmath>

#include "combat/enemies/EnemySpawner2.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/Helper.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestEnemySpawnPoint::Describe(engine::Schema<ZombieNestEnemySpawnPoint>& s) {
    s.Field("spawner", &ZombieNestEnemySpawnPoint::spawner);
    s.Field("spawnChance", &ZombieNestEnemySpawnPoint::spawnChance);
}

void ZombieNestEnemySpawnPoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ZombieNestEnemySpawnPoint::Construct);
}

void ZombieNestEnemySpawnPoint::Construct(IZombieNestsGameplayServices& gameplay) {
    gameplay_ = &gameplay;
}

const std::string& ZombieNestEnemySpawnPoint::Guid() const {
    // Static, so the returned reference stays valid when there is no spawner.
    static const std::string kNone;
    const EnemySpawner2* point = spawner.Get();
    return point != nullptr ? point->guid : kNone;
}

void ZombieNestEnemySpawnPoint::Awake() {
    if (gameplay_ == nullptr) {
        return;
    }
    if (spawner.Get() == nullptr || Guid().empty()) {
        engine::log::Error("Zombie nest spawn point " + gameObject()->Name() +
                           " has no spawner or its spawner no GUID; it never spawns");
        return;
    }
    gameplay_->SpawnPointsRegistry().RegisterSpawnPoint(*this);
    registered_ = true;
}

void ZombieNestEnemySpawnPoint::OnDestroy() {
    // Set only after the register call, so it also proves that gameplay_ is not null.
    if (registered_) {
        gameplay_->SpawnPointsRegistry().UnregisterSpawnPoint(*this);
    }
}

float ZombieNestEnemySpawnPoint::Chance() const {
    // NaN and infinities count as 0, as clamp alone would let NaN through.
    const float percent = std::isfinite(spawnChance) ? spawnChance : 0.0F;
    const float clamped = std::clamp(percent, 0.0F, 100.0F);
    // Compared with the raw field, so NaN is logged too, being unequal to everything. 150 is
    // logged and gives 1.0, 35 gives 0.35 silently.
    if (clamped != spawnChance) {
        engine::log::Error("Zombie nest spawn point " + gameObject()->Name() +
                           " has spawn chance " + std::to_string(spawnChance) + "; it counts as " +
                           std::to_string(clamped));
    }
    return clamped / 100.0F;
}

// A chance of 0 never spawns, even on a draw of exactly 0.
void ZombieNestEnemySpawnPoint::Spawn() {
    const float chance = Chance();
    EnemySpawner2* point = spawner.Get();
    if (point == nullptr || chance <= 0.0F || !Helper::RollChance(chance)) {
        return;
    }
    point->Spawn().Forget();
}

}  // namespace game
