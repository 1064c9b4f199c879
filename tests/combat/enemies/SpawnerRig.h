#pragma once

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorEnemySounds.h"
#include "combat/actors/AddWaypointOnNotify.h"
#include "combat/actors/Combat.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/damage/TargetScanner.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFrames.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {

// The enemy services over the shipped configuration, with a pool that makes a fully parted
// enemy of each configured kind where it is asked to, and spawn points placed in the scene.
class SpawnerRig : public ActorRig {
protected:
    SpawnerRig();
    ~SpawnerRig() override;

    // A walker spawn point with the components Cs, injected, then woken.
    template <typename... Cs>
    EnemySpawner2& SpawnPoint(const std::string& name, const engine::Vector3& at = {}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        EnemySpawner2* spawner = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            spawner = object->AddComponent<EnemySpawner2>();
            spawner->allowedEnemies = EnemyType::Walker;
            (object->AddComponent<Cs>(), ...);
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        return *spawner;
    }
    void Frames(int count, float dt = 1.0F / 60.0F);
    static ActorEnemy* EnemyOf(ActorView* view) {
        return view != nullptr ? view->GetComponent<ActorEnemy>() : nullptr;
    }
    static ActorEnemy* Spawned(const EnemySpawner2& point, std::size_t index) {
        return point.SpawnedActors().size() > index ? EnemyOf(point.SpawnedActors()[index].Get())
                                                    : nullptr;
    }
    static void Kill(ActorEnemy& enemy);

private:
    // A fully parted enemy of the configured kind, registered with the enemy services.
    ActorEnemy* MakePooledEnemy(EnemyType type, int level, engine::Vector3 at);
};

}  // namespace game::actor_test
