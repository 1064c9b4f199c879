#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/ActorDeathWatches.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/schema/Schema.h"

namespace game {

class IActorSpawner;

// Spawns once when something on its layers enters its trigger; after its actors died and the
// cooldown passed, entering again spawns again when it may respawn.
class SpawnTrigger final : public ActorComponent, public engine::ITriggerHandler {
public:
    static constexpr float kDefaultSpawnCooldown = 120.0F;
    static constexpr engine::LayerMask kPlayerLayers = 256;

    bool canRespawn = false;
    float spawnCooldown = kDefaultSpawnCooldown;
    engine::LayerMask triggerLayers = kPlayerLayers;

    static void Describe(engine::Schema<SpawnTrigger>& s);

    bool IsEnabled() const { return enabled_; }
    void SetIsEnabled(bool value) { enabled_ = value; }
    bool CanSpawn() const { return canSpawn_; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe() override { spawnedActors_.Clear(); }

private:
    static engine::Task<void> SpawnFrom(engine::Ref<SpawnTrigger> self);
    static engine::Task<void> AllowAfter(engine::Ref<SpawnTrigger> self, float delay);
    void OnActorDied(ActorView& actor);

    IActorSpawner* spawner_ = nullptr;
    bool canSpawn_ = true;
    bool enabled_ = true;
    ActorDeathWatches spawnedActors_;
};

}  // namespace game
