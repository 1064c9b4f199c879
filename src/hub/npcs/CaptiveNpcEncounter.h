#pragma once

#include <memory>
#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/hub/NpcEncounter.h"

namespace engine {
class GameObject;
class IInstantiator;
class ParticleSystem;
class Template;
}  // namespace engine

namespace game {

class IAssets;
class ICoroutineRunner;
class INpcEncounterRegistry;
class IWaypointManagerProvider;
class IWorldObjectsSaveService;
class Npc;
class NpcConfig;
class PlayerProximityTrigger;

// A captive NPC waiting in a chunk: hidden until started; then either completed at once (its
// NPC is saved already) or waiting with its NPC standing, registered and marked by a waypoint,
// until the player fills its trigger. The rescue saves the NPC first, then the NPC pops out in
// a puff and runs to safety, vanishing there.
class CaptiveNpcEncounter : public NpcEncounter, public INpcEncounter, public engine::IInjectable {
public:
    static constexpr float kWaypointDelay = 0.1F;
    static constexpr float kOutlineShrinkSeconds = 0.4F;

    engine::Ref<PlayerProximityTrigger> proximityTrigger;  // set in the scene
    engine::Vector3 spawnOffset;
    engine::Ref<engine::GameObject> outlineObject;
    engine::AssetRef<NpcConfig> npcConfig;
    engine::Vector2 npcAppearPosition;  // (x, z) from the encounter
    engine::Ref<engine::ParticleSystem> puffParticleSystem;
    engine::AssetRef<engine::Sprite> waypointSprite;
    engine::ClipTransition initialAnimation;  // optional
    engine::ClipTransition savedAnimation;    // optional
    float distanceToPlayerToDisplay = 0.0F;

    static void Describe(engine::Schema<CaptiveNpcEncounter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsSaveService& worldObjectsSaveService, INpcService& npcService,
                   INpcEncounterRegistry& registry, engine::IInstantiator& container,
                   IWaypointManagerProvider& waypointManagerProvider,
                   ICoroutineRunner& coroutineRunner, IAssets& assets);

    const std::string& NpcGuid() const override;
    // The rescue; nothing once the NPC is saved.
    void InitSaving() override;
    virtual void Initialise(const engine::Vector3& position, const engine::Vector3& savePosition);

    bool SaveCheck() const;
    Npc* SpawnedNpc() const { return npc_.Get(); }
    const std::string& WaypointIdentifier() const { return waypointIdentifier_; }
    engine::Vector3 GetNpcAppearPosition() const;
    engine::Vector3 GetNpcSpawnPosition() const;

    engine::Event<const std::string&>& OnReachSavePoint() { return reachSavePoint_; }
    engine::Event<>& OnNpcSpawned() { return npcSpawned_; }

protected:
    void Awake() override;

    virtual void OnInit() {}
    virtual void OnTrigger() { InitSaving(); }
    virtual void ForceComplete();
    virtual void OnDestinationReached();

    // The start shared with the hub's rescue: false (logged) without a configuration.
    bool PlaceAt(const engine::Vector3& position);
    void SpawnNpc();
    void InitFirstAnimations();
    void ListenToTrigger();
    PlayerProximityTrigger* Trigger() const;
    ICoroutineRunner* Routines() const { return coroutineRunner_; }

    engine::Vector3 savePosition_;

private:
    void AddWaypoint();
    void RemoveWaypoint();
    void PlayPuffParticles();
    void ShrinkOutline();
    void RunToSafety();
    std::shared_ptr<const engine::Template> NpcPrefab(const NpcConfig& config) const;
    static void Hide(engine::GameObject* object);

    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    INpcEncounterRegistry* registry_ = nullptr;
    engine::IInstantiator* container_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IAssets* assets_ = nullptr;
    engine::Ref<Npc> npc_;
    std::string waypointIdentifier_;
    engine::RoutineHandle waypointDelay_;
    engine::Event<const std::string&> reachSavePoint_;
    engine::Event<> npcSpawned_;
    engine::ScopedSubscription triggered_;
    engine::ScopedSubscription npcArrived_;
    engine::ScopedSubscription waypointRemoval_;
};

}  // namespace game
