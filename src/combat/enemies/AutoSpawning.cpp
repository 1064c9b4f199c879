/*
 * Drives a loop of spawn, death, cooldown and spawn again, with the IActorSpawner on the same
 * object making the actors.
 */
#include "combat/enemies/AutoSpawning.h"

#include "combat/actors/ActorView.h"
#include "combat/enemies/IActorSpawner.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"

namespace game {

void AutoSpawning::Describe(engine::Schema<AutoSpawning>& s) {
    s.Field("canRespawn", &AutoSpawning::canRespawn);
    s.Field("spawnCooldown", &AutoSpawning::spawnCooldown);
}

void AutoSpawning::Start() {
    spawner_ = GetComponent<IActorSpawner>();
    if (spawner_ == nullptr) {
        engine::log::Error("AutoSpawning on " + gameObject()->Name() + " has no spawn point");
        return;
    }
    OnCreated();
}

void AutoSpawning::SpawnNow() {
    if (spawner_ != nullptr) {
        SpawnAfter(engine::Ref<AutoSpawning>(this), 0.0F).Forget();
    }
}

// Static with a reference, since the point may be destroyed during either wait; it is checked
// again after each.
engine::Task<void> AutoSpawning::SpawnAfter(engine::Ref<AutoSpawning> self, float delay) {
    if (delay > 0.0F) {
        co_await engine::Delay(delay);
    }
    AutoSpawning* owner = self.Get();
    if (owner == nullptr) {
        co_return;
    }
    ActorView* actor = co_await owner->spawner_->Spawn();
    owner = self.Get();
    // A spawn that gives no actor ends the loop, as there is no death to trigger the next one.
    if (owner == nullptr || actor == nullptr) {
        co_return;
    }
    owner->spawnedActors_.Watch(*actor, [owner](ActorView& dead) { owner->OnActorDied(dead); });
}

void AutoSpawning::OnActorDied(ActorView& actor) {
    // Forgotten first, so the list holds no dead actor during the cooldown.
    spawnedActors_.Forget(actor);
    if (canRespawn) {
        SpawnAfter(engine::Ref<AutoSpawning>(this), spawnCooldown).Forget();
    }
}

}  // namespace game
