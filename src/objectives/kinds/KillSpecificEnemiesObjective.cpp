/*
 * Turns a list of enemy spawners into a kill goal, driven by events. Construction subscribes to
 * deaths and to each spawner's spawn event, and StartObjective then sets the spawners going.
 * Spawns fill aliveEnemies_ and spawnersDone_, deaths drain the first, and both paths end in
 * Recount, the one place that reports progress and decides on completion. The waypoint and the
 * flash are both aimed through ClosestEnemy, so they follow whichever living enemy is nearest to
 * the player.
 */
#include "objectives/kinds/KillSpecificEnemiesObjective.h"

#include <algorithm>
#include <limits>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyCombatService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void KillSpecificEnemiesObjective::Describe(engine::Schema<KillSpecificEnemiesObjective>& s) {
    s.Base<Objective>();
    s.Field("enemiesToKillSpawners", &KillSpecificEnemiesObjective::enemiesToKillSpawners);
}

void KillSpecificEnemiesObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &KillSpecificEnemiesObjective::ConstructKill);
}

void KillSpecificEnemiesObjective::ConstructKill(ISceneService& sceneService,
                                                 IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
    // Cleared first so that a second construction does not leave two sets of handlers, which would
    // handle each spawn and death twice.
    listeners_.Clear();
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
    // Deaths of all enemies arrive here; EnemyDied picks out the ones that belong to this
    // objective.
    listeners_.Add(enemyFacade.Combat().OnEnemyDeath(),
                   [this](IEnemy& enemy) { EnemyDied(enemy); });
    for (std::size_t index = 0; index < enemiesToKillSpawners.size(); ++index) {
        if (IActorSpawner* spawner = enemiesToKillSpawners[index].Get()) {
            // The spawner's position in the list is captured as its identity, since the event
            // itself hands over only the actor.
            listeners_.Add(spawner->OnSpawn(),
                           [this, index](ActorView& actor) { EnemySpawned(index, actor); });
        }
    }
}

void KillSpecificEnemiesObjective::StartObjective() {
    Objective::StartObjective();
    if (isSpawned_) {
        return;
    }
    // Set before the first Spawn, so that a repeated start, even one made from within a spawn
    // handler, brings no second wave.
    isSpawned_ = true;
    for (const engine::Ref<IActorSpawner>& entry : enemiesToKillSpawners) {
        if (IActorSpawner* spawner = entry.Get()) {
            // Not awaited: the enemies are picked up through OnSpawn, whenever each one arrives.
            spawner->Spawn().Forget();
        }
    }
}

void KillSpecificEnemiesObjective::EnemySpawned(std::size_t spawner, ActorView& actor) {
    auto* enemy = actor.GetComponent<ActorEnemy>();
    if (enemy == nullptr || enemyFacade_ == nullptr) {
        return;
    }
    enemy->gameObject()->SetName(enemy->gameObject()->Name() + " Objective Enemy");
    enemyFacade_->Spawning().RegisterUnclearableEnemy(*enemy);
    // A set of indexes, so a spawner that raises its event twice still counts as one.
    spawnersDone_.insert(spawner);
    // Listed before Recount runs; otherwise the last spawner's spawn could find the list empty and
    // complete the objective with its enemy still alive.
    aliveEnemies_.emplace_back(enemy);
    Recount();
}

// Only this objective's enemies are unregistered: others may hold their own registration.
void KillSpecificEnemiesObjective::EnemyDied(IEnemy& enemy) {
    // Entries whose enemy is gone are passed over, and the cast to IEnemy makes both sides
    // addresses of the same base.
    const auto found =
        std::find_if(aliveEnemies_.begin(), aliveEnemies_.end(), [&enemy](const auto& alive) {
            return alive.Get() != nullptr && static_cast<IEnemy*>(alive.Get()) == &enemy;
        });
    if (found == aliveEnemies_.end()) {
        return;
    }
    // Must come before the erase, which invalidates the iterator the enemy is read through.
    enemyFacade_->Spawning().UnregisterUnclearableEnemy(*found->Get());
    aliveEnemies_.erase(found);
    ++killed_;
    Recount();
}

void KillSpecificEnemiesObjective::Recount() {
    pointsCollected = killed_;
    if (IObjectiveSystem* system = ObjectiveSystem()) {
        system->OnProgressUpdated(*this);
    }
    enemiesChanged_.Raise();
    // Guards against a gap between spawns: with two spawners, if the first enemy dies before the
    // second appears, the list is empty but only 1 of 2 has spawned, so the objective stays open.
    const bool everySpawnerSpawned = spawnersDone_.size() >= enemiesToKillSpawners.size();
    if (everySpawnerSpawned && aliveEnemies_.empty() && !Completed()) {
        CompleteObjective();
    }
}

// Linear search measured from the player's current position; null without a player or a living
// enemy. At equal distances the earlier entry wins.
ActorEnemy* KillSpecificEnemiesObjective::ClosestEnemy() const {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        return nullptr;
    }
    const engine::Vector3 from = player->transform()->Position();
    ActorEnemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<ActorEnemy>& entry : aliveEnemies_) {
        ActorEnemy* enemy = entry.Get();
        if (enemy == nullptr) {
            continue;
        }
        const float distance = engine::Vector3::Distance(from, enemy->transform()->Position());
        if (distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

engine::Transform* KillSpecificEnemiesObjective::FollowTarget() const {
    ActorEnemy* enemy = ClosestEnemy();
    return enemy != nullptr ? enemy->transform() : nullptr;
}

void KillSpecificEnemiesObjective::OnObjectiveClicked() {
    const IPlayerCombatState* combat = IPlayerCombatState::Current();
    // During combat a tap does nothing; outside it, or with no combat state at hand, the usual
    // handling applies.
    if (combat == nullptr || !combat->InCombat()) {
        Objective::OnObjectiveClicked();
    }
}

void KillSpecificEnemiesObjective::OnCameraPanned() {
    const ActorEnemy* enemy = ClosestEnemy();
    if (auto* flash = enemy != nullptr
                          ? enemy->gameObject()->GetComponentInChildren<IObjectiveFlash>()
                          : nullptr) {
        flash->ObjectiveFlash();
    }
}

}  // namespace game
