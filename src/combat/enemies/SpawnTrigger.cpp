/*
 * Spawns an actor when a collider on its layers enters, then stays shut until that actor has died
 * and, where respawning is on, the cooldown has passed. canSpawn_ closes the gate, spawnedActors_
 * holds the watch on the living actor, and the coroutines keep a Ref to the trigger because it may
 * be gone when they resume.
 */
#include "combat/enemies/SpawnTrigger.h"

#include "combat/actors/ActorView.h"
#include "combat/enemies/IActorSpawner.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"

namespace game {

void SpawnTrigger::Describe(engine::Schema<SpawnTrigger>& s) {
    s.Field("canRespawn", &SpawnTrigger::canRespawn);
    s.Field("spawnCooldown", &SpawnTrigger::spawnCooldown);
    s.Field("triggerLayers", &SpawnTrigger::triggerLayers);
}

void SpawnTrigger::Awake() {
    spawner_ = GetComponent<IActorSpawner>();
}

void SpawnTrigger::OnTriggerEnter(engine::Collider& other) {
    if ((engine::LayerBit(other.gameObject()->Layer()) & triggerLayers) == 0) {
        return;
    }
    if (spawner_ == nullptr || !enabled_ || !canSpawn_ || !spawnedActors_.Empty()) {
        return;
    }
    // Closed before the spawn is awaited, so a second collider entering meanwhile can't start
    // another one.
    canSpawn_ = false;
    SpawnFrom(engine::Ref<SpawnTrigger>(this)).Forget();
}

engine::Task<void> SpawnTrigger::SpawnFrom(engine::Ref<SpawnTrigger> self) {
    ActorView* actor = co_await self->spawner_->Spawn();
    SpawnTrigger* owner = self.Get();
    if (owner == nullptr || actor == nullptr) {
        co_return;
    }
    owner->spawnedActors_.Watch(*actor, [owner](ActorView& dead) { owner->OnActorDied(dead); });
}

void SpawnTrigger::OnActorDied(ActorView& actor) {
    // Dropped first, or the dead actor would still count and Empty() would be false.
    spawnedActors_.Forget(actor);
    if (spawnedActors_.Empty() && enabled_ && canRespawn) {
        AllowAfter(engine::Ref<SpawnTrigger>(this), spawnCooldown).Forget();
    }
}

engine::Task<void> SpawnTrigger::AllowAfter(engine::Ref<SpawnTrigger> self, float delay) {
    co_await engine::Delay(delay);
    if (SpawnTrigger* owner = self.Get()) {
        owner->canSpawn_ = true;
    }
}

}  // namespace game
