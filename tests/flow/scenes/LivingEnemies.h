#pragma once

#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

// Adds the enemies the spot has sent that are still out and alive.
inline void AddLivingEnemiesSentBy(const EnemySpawner2& spot, std::vector<ActorEnemy*>& alive) {
    for (const engine::Ref<ActorView>& actor : spot.SpawnedActors()) {
        ActorEnemy* enemy = nullptr;
        if (actor.Get() != nullptr && actor.Get()->gameObject()->ActiveInHierarchy() &&
            actor.Get()->TryGet(enemy) && enemy->Health()->CurrentHealth() > 0) {
            alive.push_back(enemy);
        }
    }
}

}  // namespace game
