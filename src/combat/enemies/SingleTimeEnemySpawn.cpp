/*
 * Removes a spawn point that was cleared in an earlier session, and otherwise watches enemy deaths
 * until the point counts as cleared. Construct makes that choice once, during injection, by
 * looking up the spawner's Guid in the save record. OnEnemyDeath later adds the same Guid when no
 * spawned actor is left alive, which is what a later load will find.
 */
#include "combat/enemies/SingleTimeEnemySpawn.h"

#include <algorithm>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/ActorDeathWatches.h"
#include "combat/enemies/IActorSpawner.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/SpawnTrigger.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void SingleTimeEnemySpawn::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SingleTimeEnemySpawn::Construct);
}

void SingleTimeEnemySpawn::Construct(ISaveDataService& saveDataService, IEnemyFacade& enemyFacade) {
    saveDataService_ = &saveDataService;
    spawner_ = GetComponent<IActorSpawner>();
    if (spawner_ == nullptr) {
        return;
    }
    // Returns before subscribing, so an eliminated point never listens for deaths. The trigger is
    // optional.
    if (IsEliminated()) {
        if (auto* trigger = GetComponent<SpawnTrigger>()) {
            trigger->SetIsEnabled(false);
        }
        // Mid-injection: off at once, gone a frame later.
        gameObject()->SetActive(false);
        gameObject()->DestroyAfter(0.001F);
        return;
    }
    enemyDeath_ = engine::ScopedSubscription(enemyFacade.Combat().OnEnemyDeath(),
                                             [this](IEnemy& enemy) { OnEnemyDeath(enemy); });
}

bool SingleTimeEnemySpawn::IsEliminated() const {
    // Answers false before injection or without a spawner, so callers such as
    // SpawnEnemiesOnBuildingAssemble treat the point as usable.
    if (spawner_ == nullptr || saveDataService_ == nullptr) {
        return false;
    }
    const auto& eliminated = saveDataService_->LoadData<GameSaveDataV2>()->eliminatedSpawners;
    return std::find(eliminated.begin(), eliminated.end(), spawner_->Guid()) != eliminated.end();
}

void SingleTimeEnemySpawn::OnEnemyDeath(IEnemy& enemy) {
    auto* dead = dynamic_cast<ActorEnemy*>(&enemy);
    ActorView* deadView = dead != nullptr ? dead->GetComponent<ActorView>() : nullptr;
    if (deadView == nullptr || spawner_ == nullptr) {
        return;
    }
    // The event reports enemies from other spawners too; only a death among this spawner's own
    // actors may lead to elimination.
    const auto& spawned = spawner_->SpawnedActors();
    if (std::find(spawned.begin(), spawned.end(), engine::Ref<ActorView>(deadView)) ==
        spawned.end()) {
        return;
    }
    // References that no longer resolve and actors without health count as dead. With three
    // spawned and two dead, the third keeps the point open; its death closes it, which relies on
    // the dying enemy already reporting not Alive() when the event arrives.
    const bool anyAlive = std::any_of(spawned.begin(), spawned.end(), [](const auto& actor) {
        const ActorView* view = actor.Get();
        const IActorHealth* health = view != nullptr ? ActorDeathWatches::HealthOf(*view) : nullptr;
        return health != nullptr && health->Alive();
    });
    if (!anyAlive) {
        AddEliminatedSpawner();
    }
}

void SingleTimeEnemySpawn::AddEliminatedSpawner() {
    saveDataService_->LoadData<GameSaveDataV2>()->eliminatedSpawners.push_back(spawner_->Guid());
}

}  // namespace game
