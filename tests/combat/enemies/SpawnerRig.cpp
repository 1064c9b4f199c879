/*
 * Sets up and tears down the world the spawner tests run in and supplies its enemies. The
 * constructor installs MakePooledEnemy as the pool's factory, so a point's spawn request ends in a
 * body built from the matching configuration.
 */
#include "tests/combat/enemies/SpawnerRig.h"

namespace game::actor_test {

SpawnerRig::SpawnerRig() {
    Enemies();  // its unlocks hear the scene change below
    scenes.sceneName = "CampHub";
    scenes.finished.Raise();
    pool.make = [this](EnemyType type, int level, engine::Vector3 at) {
        return MakePooledEnemy(type, level, at);
    };
}

SpawnerRig::~SpawnerRig() {
    // Runs before the base rig's members are destroyed, so components torn down here can still
    // reach the services those members hold.
    test_support::DestroyAllObjects(scene.GetWorld());
}

ActorEnemy* SpawnerRig::MakePooledEnemy(EnemyType type, int level, engine::Vector3 at) {
    for (const auto& config : configs.service.EnemyConfigs()) {
        if (config->enemyType == type) {
            auto& object =
                MakeActor<ActorHealth, EnemyStats, Combat, WaypointOwner, AddWaypointOnNotify,
                          ActorEnemySounds, DropLootOnDeath, TargetScanner, ActorEnemy>("enemy",
                                                                                        config);
            object.transform()->SetPosition(at);
            auto* enemy = object.GetComponent<ActorEnemy>();
            enemy->Stats()->SetLevel(level);
            if (auto* loot = object.GetComponent<DropLootOnDeath>()) {
                loot->config = config->lootTableConfig;  // as the templates carry it
                loot->SetEnabled(true);                  // as the pool's spawn reset does
            }
            Enemies().Register(*enemy);
            return enemy;
        }
    }
    // No configuration has this kind, so the pool gets null instead of an enemy.
    return nullptr;
}

void SpawnerRig::Frames(int count, float dt) {
    test_support::RunWorldFrames(scene.GetWorld(), count, dt);
}

void SpawnerRig::Kill(ActorEnemy& enemy) {
    // The damage is far above the health the tests use, so one call kills.
    enemy.Damageable()->TakeDamage(
        DamageArgs(1000000, nullptr, enemy.Damageable(), 0.0F, 0.0F, engine::Vector3::zero));
}

}  // namespace game::actor_test
