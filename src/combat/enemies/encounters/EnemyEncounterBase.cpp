/*
 * Runs the part of a staged encounter that its kinds share: the activator or the kind itself calls
 * StartEnemyEncounter, which lets one run through, drops the subscriptions and hands over to the
 * virtual SpawnEnemy. Kinds shape this through MissingPart, SpawnEnemy and
 * StartEncounterAnimation. hasSpawnedEnemy_ is set but never cleared, so an encounter can't be
 * used twice.
 */
#include "combat/enemies/encounters/EnemyEncounterBase.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IAINavigation.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/encounters/EncounterEnemyParts.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/scenes/ISceneService.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void EnemyEncounterBase::Describe(engine::Schema<EnemyEncounterBase>& s) {
    s.Field("encounterActivator", &EnemyEncounterBase::encounterActivator);
    s.Field("enemyStartPosition", &EnemyEncounterBase::enemyStartPosition);
    s.Field("enemyEndPosition", &EnemyEncounterBase::enemyEndPosition);
    s.Field("enemyType", &EnemyEncounterBase::enemyType);
    s.Field("enemy", &EnemyEncounterBase::enemy);
}

void EnemyEncounterBase::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &EnemyEncounterBase::Construct);
}

void EnemyEncounterBase::Construct(ISceneService& sceneService, IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    if (PlayerProximityTrigger* activator = encounterActivator.Get()) {
        // The call is virtual, so the activator runs the kind's own version. Without an activator
        // nothing is subscribed here, and the start has to come from elsewhere.
        activated_ =
            engine::ScopedSubscription(activator->OnTrigger, [this] { StartEnemyEncounter(); });
    }
}

void EnemyEncounterBase::Unsubscribe() {
    sceneChange_.Reset();
    activated_.Reset();
}

void EnemyEncounterBase::LogError(const std::string& what) const {
    engine::log::Error("Enemy encounter \"" + gameObject()->Name() + "\" " + what);
}

std::string EnemyEncounterBase::MissingPart() const {
    if (enemy.Get() == nullptr) {
        return "enemy";
    }
    return enemyEndPosition.Get() == nullptr ? "end position" : "";
}

bool EnemyEncounterBase::CheckUsable() {
    const std::string missing = MissingPart();
    // The flag silences only the log; the answer is worked out anew at each call.
    if (!missing.empty() && !unusableLogged_) {
        unusableLogged_ = true;
        LogError("has no " + missing + "; it stays unused");
    }
    return missing.empty();
}

void EnemyEncounterBase::StartEnemyEncounter() {
    if (hasSpawnedEnemy_ || !Constructed() || !CheckUsable()) {
        return;
    }
    // Marked before SpawnEnemy, so a start that comes in while spawning is under way is refused.
    hasSpawnedEnemy_ = true;
    Unsubscribe();
    LogEncounterStep(*gameObject(), "started");
    SpawnEnemy();
}

engine::Task<ActorEnemy*> EnemyEncounterBase::SpawnStagedEnemy() {
    const engine::LifetimeWatch alive = Watch();
    ActorEnemy* spawned = co_await enemyFacade_->Spawning().SpawnEnemy(
        enemyType, kParkingPosition, enemyFacade_->GlobalLevel(), {});
    // Tested before anything else, since the members used below are gone if the encounter was
    // destroyed during the wait.
    if (alive.Expired()) {
        co_return nullptr;
    }
    if (spawned == nullptr) {
        LogError("got no enemy from spawning; it stays used");
        co_return nullptr;
    }
    enemy = spawned;
    spawned->SetDamageable(false);
    SetEnemyFighting(*spawned, false);
    co_return spawned;
}

// Neither reference is checked here, because CheckUsable has found both through the base
// MissingPart. A kind that drops one of those demands must also replace SpawnEnemy, as
// EnemyAmbushTrigger does.
void EnemyEncounterBase::SpawnEnemy() {
    ActorEnemy* placed = enemy.Get();
    if (placed->Navigation() != nullptr) {
        placed->Navigation()->SetActorEnabled(false);
    }
    // Inactive while it is moved and its staging starts, so it first shows up at the end position.
    placed->gameObject()->SetActive(false);
    const engine::Transform* end = enemyEndPosition.Get();
    placed->transform()->SetPosition(end->Position());
    placed->transform()->SetRotation(end->Rotation());
    StartEncounterAnimation();
    placed->gameObject()->SetActive(true);
}

}  // namespace game
