/*
 * Runs the rescue of a captive NPC, from its spawn to its arrival at safety. Initialise places the
 * encounter, spawns the NPC, subscribes to the proximity trigger and schedules a waypoint; for an
 * NPC that is saved already it hides the parts and completes at once. InitSaving carries out the
 * rescue: it moves the NPC out, plays its animation, sends it running and raises the save event,
 * which also takes the waypoint down. Arrival is reported separately, through
 * OnDestinationReached. Construct has to run before Initialise, as the saved check and the spawn
 * use the services it stores.
 */
#include "hub/npcs/CaptiveNpcEncounter.h"

#include <cstdio>
#include <string>

#include "assets/IAssets.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "hub/npcs/INpcEncounterRegistry.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcAnimations.h"
#include "world/services/IWorldObjectsSaveService.h"
#include "world/triggers/PlayerProximityTrigger.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

namespace {

// A world point on the ground, as the run's trace prints positions ("-4.6 -17.1").
std::string GroundText(const engine::Vector3& at) {
    char text[48];
    // Height is left out. The write is bounded by the buffer, so an extremely large coordinate is
    // cut short.
    std::snprintf(text, sizeof(text), "%.1f %.1f", at.x, at.z);
    return text;
}

// NpcGuid returns a reference, so the case without a configuration needs a string that outlives
// the call.
const std::string kNoGuid;

}  // namespace

void CaptiveNpcEncounter::Describe(engine::Schema<CaptiveNpcEncounter>& s) {
    s.Base<NpcEncounter>();
    s.Field("proximityTrigger", &CaptiveNpcEncounter::proximityTrigger);
    s.Field("spawnOffset", &CaptiveNpcEncounter::spawnOffset);
    s.Field("outlineObject", &CaptiveNpcEncounter::outlineObject);
    s.Field("npcConfig", &CaptiveNpcEncounter::npcConfig);
    s.Field("npcAppearPosition", &CaptiveNpcEncounter::npcAppearPosition);
    s.Field("puffParticleSystem", &CaptiveNpcEncounter::puffParticleSystem);
    s.Field("waypointSprite", &CaptiveNpcEncounter::waypointSprite);
    s.Field("initialAnimation", &CaptiveNpcEncounter::initialAnimation);
    s.Field("savedAnimation", &CaptiveNpcEncounter::savedAnimation);
    s.Field("distanceToPlayerToDisplay", &CaptiveNpcEncounter::distanceToPlayerToDisplay);
}

void CaptiveNpcEncounter::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CaptiveNpcEncounter::Construct);
}

void CaptiveNpcEncounter::Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                                    INpcService& npcService, INpcEncounterRegistry& registry,
                                    engine::IInstantiator& container,
                                    IWaypointManagerProvider& waypointManagerProvider,
                                    ICoroutineRunner& coroutineRunner, IAssets& assets) {
    worldObjectsSaveService_ = &worldObjectsSaveService;
    registry_ = &registry;
    container_ = &container;
    waypointManagerProvider_ = &waypointManagerProvider;
    coroutineRunner_ = &coroutineRunner;
    assets_ = &assets;
    // Comes last, so that the services above are already stored if the refresh leads back to this
    // encounter.
    npcService.RefreshEncounters();
}

void CaptiveNpcEncounter::Awake() {
    // Nothing shows until the encounter is started.
    gameObject()->SetActive(false);
}

const std::string& CaptiveNpcEncounter::NpcGuid() const {
    const NpcConfig* config = npcConfig.Get();
    return config != nullptr ? config->Id : kNoGuid;
}

// Without a configured id or a save service the NPC counts as not saved.
bool CaptiveNpcEncounter::SaveCheck() const {
    const std::string& guid = NpcGuid();
    return !guid.empty() && worldObjectsSaveService_ != nullptr &&
           worldObjectsSaveService_->IsNpcSaved(guid);
}

PlayerProximityTrigger* CaptiveNpcEncounter::Trigger() const {
    return proximityTrigger.Get();
}

// The configuration is checked before anything is shown. SpawnNpc relies on this and dereferences
// npcConfig without a test of its own.
bool CaptiveNpcEncounter::PlaceAt(const engine::Vector3& position) {
    if (npcConfig.Get() == nullptr) {
        engine::log::Error("NPC encounter " + gameObject()->Name() +
                           " has no NPC configuration; it stays hidden");
        return false;
    }
    transform()->SetPosition(position);
    gameObject()->SetActive(true);
    return true;
}

void CaptiveNpcEncounter::Initialise(const engine::Vector3& position,
                                     const engine::Vector3& savePosition) {
    if (!PlaceAt(position)) {
        return;
    }
    // Tested before the spawn, so an NPC rescued earlier gets no body, no trigger subscription and
    // no waypoint.
    if (SaveCheck()) {
        engine::log::Info("NPC encounter \"" + gameObject()->Name() + "\": " + NpcGuid() +
                          " is saved already");
        ForceComplete();
        return;
    }
    // Stored before the trigger is listened to, because RunToSafety uses it as the destination.
    savePosition_ = savePosition;
    // The spawn precedes the animation, which needs the NPC's figure, and the trigger, as
    // InitSaving does nothing without an NPC.
    SpawnNpc();
    InitFirstAnimations();
    ListenToTrigger();
    engine::log::Info("NPC encounter \"" + gameObject()->Name() + "\": " + NpcGuid() +
                      " waits for its rescue at " + GroundText(transform()->Position()) +
                      ", safety at " + GroundText(savePosition));
    if (coroutineRunner_ != nullptr) {
        // The callback holds a reference and not a bare pointer, as the encounter may be destroyed
        // before the delay is over; it then does nothing.
        waypointDelay_ = coroutineRunner_->Delay(kWaypointDelay,
                                                 [self = engine::Ref<CaptiveNpcEncounter>(this)] {
                                                     if (self) {
                                                         self->AddWaypoint();
                                                     }
                                                 });
    }
    OnInit();
}

void CaptiveNpcEncounter::ListenToTrigger() {
    PlayerProximityTrigger* trigger = Trigger();
    if (trigger == nullptr) {
        engine::log::Error("NPC encounter " + gameObject()->Name() +
                           " has no proximity trigger; it cannot be rescued by the player");
        return;
    }
    triggered_ = engine::ScopedSubscription(trigger->OnTrigger, [this] { OnTrigger(); });
}

// A template that is already resolved is returned as it is; one known by its key alone is loaded
// through the assets service. An empty reference, or no assets service, gives whatever the
// reference holds, which may be null, and SpawnNpc handles that.
std::shared_ptr<const engine::Template> CaptiveNpcEncounter::NpcPrefab(
    const NpcConfig& config) const {
    // Configurations keep the template's address only; its components are not theirs to read.
    if (config.npcPrefab.Get() != nullptr || config.npcPrefab.Empty() || assets_ == nullptr) {
        return config.npcPrefab.Shared();
    }
    return assets_->LoadUntyped(config.npcPrefab.Key()).As<const engine::Template>();
}

void CaptiveNpcEncounter::SpawnNpc() {
    const NpcConfig& config = *npcConfig.Get();
    const std::shared_ptr<const engine::Template> prefab = NpcPrefab(config);
    engine::GameObject* body = nullptr;
    if (prefab != nullptr && container_ != nullptr) {
        engine::InstantiateOptions options;
        options.parent = transform();
        body = container_->InstantiatePrefab(*prefab, options);
    }
    Npc* spawned = body != nullptr ? body->GetComponent<Npc>() : nullptr;
    if (spawned == nullptr) {
        engine::log::Error("NPC encounter " + gameObject()->Name() + ": NPC " + config.Id +
                           " has no NPC template; none is spawned");
        // A template that was instantiated but carries no Npc component would leave a stray body
        // under the encounter, so it is destroyed.
        if (body != nullptr) {
            body->Destroy();
        }
        return;
    }
    npc_ = spawned;
    spawned->Init(config);
    // Subscribed at the spawn, well before the run starts, so the arrival cannot be missed.
    npcArrived_ = engine::ScopedSubscription(spawned->OnDestinationReached(),
                                             [this] { OnDestinationReached(); });
    spawned->SetEnabled(false);
    engine::Transform& placed = *spawned->transform();
    // The body is a child of the encounter. Its local pose is overwritten in full, so the pose
    // stored in the template has no effect.
    placed.SetLocalPosition(engine::Vector3::zero + spawnOffset);
    placed.SetLocalRotation(engine::Quaternion::identity);
    placed.SetLocalScale(engine::Vector3::one);
    // Raised once the NPC is initialised and in place, so listeners find it ready.
    npcSpawned_.Raise();
    // Reached just when an NPC was spawned; an encounter without one is not registered.
    if (registry_ != nullptr) {
        registry_->Register(*this);
    }
}

// Plays the configured opening clip, or the NPC's usual locomotion if there is no clip or no
// figure to play it.
void CaptiveNpcEncounter::InitFirstAnimations() {
    Npc* spawned = npc_.Get();
    if (spawned == nullptr) {
        return;
    }
    NpcAnimations* figure = spawned->animations.Get();
    if (figure != nullptr && initialAnimation.clip.Get() != nullptr) {
        figure->PlayAnimation(initialAnimation);
    } else {
        spawned->PlayLocomotion();
    }
}

void CaptiveNpcEncounter::AddWaypoint() {
    // An identifier from an earlier call is removed first, as the new one overwrites it and the
    // old marker could no longer be named.
    if (!waypointIdentifier_.empty()) {
        RemoveWaypoint();
    }
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
    IWaypointManager* waypoints =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    if (waypoints != nullptr) {
        waypoints->AddWaypoint(waypointIdentifier_, transform(), WaypointType::Npc,
                               waypointSprite.Shared(), false);
    }
    // The save event that InitSaving raises takes the marker down, so the rescue code does not
    // deal with waypoints itself.
    waypointRemoval_ =
        engine::ScopedSubscription(OnSave(), [this](const std::string&) { RemoveWaypoint(); });
}

void CaptiveNpcEncounter::RemoveWaypoint() {
    IWaypointManager* waypoints =
        waypointManagerProvider_ != nullptr ? waypointManagerProvider_->WaypointManager() : nullptr;
    // The manager is asked for afresh on each call, and having none is accepted. The subscription
    // is dropped in either case.
    if (waypoints != nullptr && !waypointIdentifier_.empty()) {
        waypoints->RemoveWaypoint(waypointIdentifier_, true);
    }
    waypointRemoval_.Reset();
}

// The offset is a ground-plane pair whose y is used as world z. An encounter at (2, 0, 5) with an
// offset of (1, -3) gives (3, 0, 2).
engine::Vector3 CaptiveNpcEncounter::GetNpcAppearPosition() const {
    return transform()->Position() +
           engine::Vector3{npcAppearPosition.x, 0.0F, npcAppearPosition.y};
}

engine::Vector3 CaptiveNpcEncounter::GetNpcSpawnPosition() const {
    return transform()->Position() + spawnOffset;
}

void CaptiveNpcEncounter::InitSaving() {
    Npc* spawned = npc_.Get();
    // An NPC already recorded as saved is not rescued twice, and without a spawned NPC there is
    // nobody to move.
    if (SaveCheck() || spawned == nullptr) {
        return;
    }
    ShrinkOutline();
    // The NPC is moved before the puff plays, since the puff is placed at the NPC's current
    // position.
    spawned->transform()->SetPosition(GetNpcAppearPosition());
    PlayPuffParticles();
    NpcAnimations* figure = spawned->animations.Get();
    // With a clip, the run starts from the clip's completion callback; without one it starts right
    // here. The callback again holds a reference, as the encounter may go while the clip plays.
    if (figure != nullptr && savedAnimation.clip.Get() != nullptr) {
        figure->PlaySingleAnimation(
            savedAnimation,
            [self = engine::Ref<CaptiveNpcEncounter>(this)] {
                if (self) {
                    self->RunToSafety();
                }
            },
            false, 0.0F);
    } else {
        RunToSafety();
    }
    engine::log::Info("NPC encounter \"" + gameObject()->Name() + "\": " + NpcGuid() + " rescued");
    // The rescue counts from this moment, not from the arrival: the event goes out while the NPC
    // may still be playing its clip or running. Arrival has its own event, reachSavePoint_.
    RaiseSave(NpcGuid());
    if (registry_ != nullptr) {
        registry_->Unregister(*this);
    }
}

void CaptiveNpcEncounter::RunToSafety() {
    if (Npc* spawned = npc_.Get()) {
        spawned->RunToSafety(savePosition_, true);
    }
}

void CaptiveNpcEncounter::ShrinkOutline() {
    if (engine::GameObject* outline = outlineObject.Get()) {
        // The InBack easing swells the outline slightly before it shrinks to nothing.
        engine::DoScale(*outline->transform(), 0.0F, kOutlineShrinkSeconds)
            .SetEase(engine::Ease::InBack);
    } else {
        engine::log::Error("NPC encounter " + gameObject()->Name() + " has no outline to shrink");
    }
}

void CaptiveNpcEncounter::PlayPuffParticles() {
    engine::ParticleSystem* puff = puffParticleSystem.Get();
    Npc* spawned = npc_.Get();
    if (puff == nullptr) {
        engine::log::Error("NPC encounter " + gameObject()->Name() + " has no puff to play");
        return;
    }
    if (spawned != nullptr) {
        // Placed one unit above the NPC's origin. Without an NPC the puff plays wherever it
        // already is.
        puff->transform()->SetPosition(spawned->transform()->Position() + engine::Vector3::up);
    }
    puff->Play(true);
}

// Ends the run that RunToSafety began. The NPC is hidden and not destroyed, so npc_ still refers
// to it afterwards.
void CaptiveNpcEncounter::OnDestinationReached() {
    engine::log::Info("NPC encounter \"" + gameObject()->Name() + "\": " + NpcGuid() +
                      " reached safety");
    PlayPuffParticles();
    if (Npc* spawned = npc_.Get()) {
        spawned->gameObject()->SetActive(false);
    }
    reachSavePoint_.Raise(NpcGuid());
}

// Accepts null, so ForceComplete can pass on parts that are missing.
void CaptiveNpcEncounter::Hide(engine::GameObject* object) {
    if (object != nullptr) {
        object->SetActive(false);
    }
}

// Goes straight to the finished look with no animation or run. When Initialise calls it nothing
// has been spawned yet, so npc_ is empty and just the trigger and the outline are hidden. It
// raises the force-complete event and not the save event, as the NPC is not being rescued anew.
void CaptiveNpcEncounter::ForceComplete() {
    PlayerProximityTrigger* trigger = Trigger();
    Hide(trigger != nullptr ? trigger->gameObject() : nullptr);
    Npc* spawned = npc_.Get();
    Hide(spawned != nullptr ? spawned->gameObject() : nullptr);
    Hide(outlineObject.Get());
    RaiseForceComplete();
}

}  // namespace game
