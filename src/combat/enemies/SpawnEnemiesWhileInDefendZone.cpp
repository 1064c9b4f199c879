/*
 * Ties a wave spawner to a defend zone by turning the zone's four events into Activate, Deactivate
 * and SetPause calls. Zone activation starts a small polling coroutine that waits for the player
 * before the waves begin; entry and exit then only toggle the pause. The subscriptions live from
 * OnEnable to OnDisable.
 */
#include "combat/enemies/SpawnEnemiesWhileInDefendZone.h"

#include "combat/enemies/SpawnEnemiesInWaves.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "world/triggers/DefendZone.h"

namespace game {

void SpawnEnemiesWhileInDefendZone::Describe(engine::Schema<SpawnEnemiesWhileInDefendZone>& s) {
    s.Field("defendZone", &SpawnEnemiesWhileInDefendZone::defendZone);
    s.Field("spawner", &SpawnEnemiesWhileInDefendZone::spawner);
}

void SpawnEnemiesWhileInDefendZone::OnEnable() {
    DefendZone* zone = defendZone.Get();
    // Without both references nothing is subscribed, so the component stays idle until it is
    // enabled again.
    if (zone == nullptr || spawner.Get() == nullptr) {
        engine::log::Error("[SpawnEnemiesWhileInDefendZone] " + gameObject()->Name() +
                           (zone == nullptr ? " has no defend zone" : " has no wave spawner"));
        return;
    }
    activated_ = engine::ScopedSubscription(zone->OnActivated(), [this] {
        ActivateDefendZoneOnPlayerInside(engine::Ref<SpawnEnemiesWhileInDefendZone>(this)).Forget();
    });
    completed_ =
        engine::ScopedSubscription(zone->OnCompleted(), [this] { OnDefendZoneCompleted(); });
    entered_ = engine::ScopedSubscription(zone->OnPlayerEnter(), [this] { SetPause(false); });
    exited_ = engine::ScopedSubscription(zone->OnPlayerExit(), [this] { SetPause(true); });
}

void SpawnEnemiesWhileInDefendZone::OnDisable() {
    activated_.Reset();
    completed_.Reset();
    entered_.Reset();
    exited_.Reset();
}

engine::Task<void> SpawnEnemiesWhileInDefendZone::ActivateDefendZoneOnPlayerInside(
    engine::Ref<SpawnEnemiesWhileInDefendZone> self) {
    for (;;) {
        SpawnEnemiesWhileInDefendZone* link = self.Get();
        DefendZone* zone = link != nullptr ? link->defendZone.Get() : nullptr;
        if (zone == nullptr) {
            co_return;
        }
        // Checked before the zone's state, so a player already standing inside starts the waves
        // without a frame's delay. The IsActivated test avoids the error that a second Activate
        // would log.
        if (zone->IsPlayerInside()) {
            if (SpawnEnemiesInWaves* waves = link->spawner.Get();
                waves != nullptr && !waves->IsActivated()) {
                waves->Activate();
            }
            co_return;
        }
        if (!zone->IsActive()) {
            co_return;  // given up or completed before the player came in
        }
        // Looks again every frame; the Ref and the zone are resolved anew each time because either
        // may be gone by then.
        co_await engine::NextFrame();
    }
}

void SpawnEnemiesWhileInDefendZone::OnDefendZoneCompleted() {
    // Needs no IsActivated test, as Deactivate also accepts a spawner that never started.
    if (SpawnEnemiesInWaves* waves = spawner.Get()) {
        waves->Deactivate();
    }
}

void SpawnEnemiesWhileInDefendZone::SetPause(bool paused) {
    SpawnEnemiesInWaves* waves = spawner.Get();
    // Ignored before the waves start: a player who steps in and out of a zone not yet begun does
    // not leave the spawner paused for its first wave.
    if (waves != nullptr && waves->IsActivated()) {
        waves->SetPause(paused);
    }
}

}  // namespace game
