#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/ActorDeathWatches.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorSpawner;

// Spawns once when its spawn point comes up and, when it may respawn, again a cooldown of
// game time after each of its actors died.
class AutoSpawning : public ActorComponent {
public:
    static constexpr float kDefaultSpawnCooldown = 120.0F;

    bool canRespawn = false;
    float spawnCooldown = kDefaultSpawnCooldown;

    static void Describe(engine::Schema<AutoSpawning>& s);

    const ActorDeathWatches& SpawnedActors() const { return spawnedActors_; }

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe() override { spawnedActors_.Clear(); }
    // The first spawn; a chunk-bound spawn point waits for its chunk.
    virtual void OnCreated() { SpawnNow(); }
    void SpawnNow();

private:
    static engine::Task<void> SpawnAfter(engine::Ref<AutoSpawning> self, float delay);
    void OnActorDied(ActorView& actor);

    IActorSpawner* spawner_ = nullptr;
    ActorDeathWatches spawnedActors_;
};

}  // namespace game
