/*
 * Spawns enemies from the listed points when a chosen objective begins, whether that happens
 * before or after injection. Construct handles an objective already under way, and the
 * subscription made in OnEnable handles one that starts later; both call SpawnAll. Points are
 * worked through in order, and one alert may follow when all are done.
 */
#include "combat/enemies/SpawnEnemyOnObjectiveStart.h"

#include <limits>

#include "combat/actors/ActorView.h"
#include "combat/damage/TargetScanner.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IAlertService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void SpawnEnemyOnObjectiveStart::Describe(engine::Schema<SpawnEnemyOnObjectiveStart>& s) {
    s.Field("objectiveId", &SpawnEnemyOnObjectiveStart::objectiveId);
    s.Field("forceAggro", &SpawnEnemyOnObjectiveStart::forceAggro);
    s.Field("enemySpawners", &SpawnEnemyOnObjectiveStart::enemySpawners);
}

void SpawnEnemyOnObjectiveStart::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SpawnEnemyOnObjectiveStart::Construct);
}

void SpawnEnemyOnObjectiveStart::Construct(IObjectiveIdEvents& objectives,
                                           ICompletedObjectives& completed,
                                           IAlertService& alertService,
                                           IPlayerGameplayFacade& playerGameplayFacade) {
    objectives_ = &objectives;
    alertService_ = &alertService;
    playerGameplayFacade_ = &playerGameplayFacade;
    // The start event for a running objective may have passed before this object existed, for
    // instance when a scene loads midway through it, so the current id is compared directly. A
    // completed objective spawns nothing here.
    if (!completed.IsObjectiveCompleted(objectiveId) &&
        objectives.CurrentObjectiveId() == objectiveId) {
        SpawnAll(engine::Ref<SpawnEnemyOnObjectiveStart>(this)).Forget();
    }
    // An OnEnable that came before injection returned early for lack of `objectives_`; this call
    // makes up for it.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SpawnEnemyOnObjectiveStart::OnEnable() {
    if (objectives_ == nullptr) {
        return;
    }
    started_ = engine::ScopedSubscription(
        objectives_->OnObjectiveIdStarted(), [this](const std::string& started) {
            // The event carries the id of whichever objective started, so others are filtered out
            // here.
            if (started == objectiveId) {
                SpawnAll(engine::Ref<SpawnEnemyOnObjectiveStart>(this)).Forget();
            }
        });
}

engine::Task<void> SpawnEnemyOnObjectiveStart::SpawnAll(
    engine::Ref<SpawnEnemyOnObjectiveStart> self) {
    // Copied so that the round can finish even if the component is destroyed while a spawn is
    // awaited.
    const std::vector<engine::Ref<EnemySpawner2>> spawners = self->enemySpawners;
    for (const engine::Ref<EnemySpawner2>& point : spawners) {
        EnemySpawner2* spawner = point.Get();
        if (spawner == nullptr) {
            continue;
        }
        ActorView* enemy = co_await spawner->Spawn();
        // A point that places nothing does not stop the rest.
        if (enemy == nullptr) {
            continue;
        }
        if (auto* scanner = enemy->GetComponent<TargetScanner>()) {
            scanner->SetAggroDuration(std::numeric_limits<float>::infinity());  // hunts for good
        }
    }
    // Reached once, after the last point, so a single alert serves the whole group. `forceAggro`
    // governs only this alert; the endless aggro duration above is set regardless.
    SpawnEnemyOnObjectiveStart* owner = self.Get();
    if (owner == nullptr || !owner->forceAggro) {
        co_return;
    }
    // With no player present the alert is skipped and the spawned enemies remain.
    if (IDamageable* player = owner->playerGameplayFacade_->GetPlayer()) {
        owner->alertService_->Alert(*player, owner->playerGameplayFacade_->GetPlayerPosition(),
                                    kAlertRange);
    }
}

}  // namespace game
