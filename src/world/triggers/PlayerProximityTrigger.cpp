/*
 * Tracks the player's stay in a volume and turns it into an open progress that fires once at full.
 * OnEnter and OnExit keep the presence flags, and Update reads them every frame, adding a fill
 * step or a drain step through SetOpenProgress. The triggered flag then stops Update until Reset,
 * or an exit with multiTrigger, clears it. A teleport is handled as an exit.
 */
#include "world/triggers/PlayerProximityTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "foundation/contracts/world/IPlayerTeleport.h"
#include "foundation/scenes/ISceneService.h"
#include "world/treasure/WorldProgress.h"

namespace game {
namespace {

// Both ends of the sight ray are raised by this height, which keeps it off the ground.
constexpr float kEyeHeight = 1.0F;
constexpr float kShortestSight = 0.00001F;

}  // namespace

void PlayerProximityTrigger::Describe(engine::Schema<PlayerProximityTrigger>& s) {
    s.Base<PlayerTrigger>();
    s.Implements<IPlayerProximityTrigger>();
    s.Field("worldProgress", &PlayerProximityTrigger::worldProgress);
    s.Field("triggerTime", &PlayerProximityTrigger::triggerTime);
    s.Field("multiTrigger", &PlayerProximityTrigger::multiTrigger);
}

void PlayerProximityTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerProximityTrigger::Construct);
}

void PlayerProximityTrigger::Construct(IPlayerTeleport& playerTeleport,
                                       ISceneService& sceneService) {
    teleported_ =
        engine::ScopedSubscription(playerTeleport.OnTeleport(), [this] { CheckForPlayer(); });
    // Once a scene change starts, teleports no longer count the player out of this trigger.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        teleported_.Reset();
        sceneChange_.Reset();
    });
}

void PlayerProximityTrigger::Init() {
    PlayerTrigger::Init();
    gameObject()->SetLayer(kTriggerLayer);
    if (!HasTriggerTime()) {
        engine::log::Error("PlayerProximityTrigger " + gameObject()->Name() +
                           ": triggerTime must be a positive number of seconds; it opens at once");
    }
    triggerCollider_ = GetComponent<engine::Collider>();
    if (triggerCollider_ == nullptr) {
        engine::log::Error("PlayerProximityTrigger " + gameObject()->Name() +
                           " has no collider; its volume is not set up");
    } else {
        // The collider must be a trigger volume, both to let the player walk in and to be ignored
        // by the sight ray in InSightOfPlayer.
        triggerCollider_->SetTrigger(true);
    }
    if (WorldProgress* progress = worldProgress.Get()) {
        progress->Attach(*this);
    }
}

void PlayerProximityTrigger::OnEnter(engine::GameObject& triggeringObject) {
    // Kept so that ResetTrigger can later run the same exit for this object without a physics
    // event.
    triggeringObject_ = &triggeringObject;
    PlayerTrigger::OnEnter(triggeringObject);
    playerInTrigger_ = true;
    // Permission is sampled on entry. If it is granted while the player is already inside, filling
    // waits for a new entry or for SetTriggered.
    playerInActivatedTrigger_ = canBeOpened_;
    onEnterTrigger_.Raise();
}

void PlayerProximityTrigger::OnExit(engine::GameObject& triggeringObject) {
    PlayerTrigger::OnExit(triggeringObject);
    playerInActivatedTrigger_ = false;
    playerInTrigger_ = false;
    // Without multiTrigger the fired state outlasts the exit, so a later stay does not fill again
    // until Reset. With it, progress returns to 0 and listeners hear of that before the exit
    // event.
    if (multiTrigger) {
        triggered_ = false;
        SetOpenProgress(0.0F);
    }
    onExitTrigger_.Raise();
    triggeringObject_ = nullptr;
}

void PlayerProximityTrigger::Update() {
    PlayerTrigger::Update();
    // While not fired, each frame out of reach takes off 0.1: from 0.25 the progress goes to 0.15,
    // 0.05, -0.05 and then rests at -0.1.
    if (triggered_) {
        return;
    }
    // Draining is a fixed step per frame, not scaled by time.
    SetOpenProgress(progress_ + (CanBeOpenedByPlayer() ? FillStep() : kLowestProgress));
}

bool PlayerProximityTrigger::HasTriggerTime() const {
    return triggerTime > 0.0F && std::isfinite(triggerTime);
}

// With a triggerTime of 1.5 and frames of 0.03 seconds each step is 0.02, so 50 frames fill the
// progress from 0 to 1.
float PlayerProximityTrigger::FillStep() const {
    // Without a usable triggerTime (logged at set-up) it opens at once.
    return HasTriggerTime() ? engine::Time::DeltaTime() / triggerTime : 1.0F;
}

void PlayerProximityTrigger::OnDisable() {
    PlayerTrigger::OnDisable();
    // An inactive trigger reports nothing; the player is counted in again on the next enter.
    playerInTrigger_ = false;
    playerInActivatedTrigger_ = false;
}

void PlayerProximityTrigger::SetOpenProgress(float value) {
    const float clamped = std::clamp(value, kLowestProgress, 1.0F);
    // Exact comparison is enough because both ends are clamped to fixed values. A trigger resting
    // at -0.1 asks for -0.2 each frame, gets -0.1 again and raises nothing.
    if (clamped == progress_) {
        return;
    }
    progress_ = clamped;
    if (progress_ >= 1.0F) {
        // Set before the event, so a listener sees the trigger as fired and may call Reset without
        // having it undone here.
        triggered_ = true;
        OnTrigger.Raise();
    }
    // Sends the member, not the clamped local: if an OnTrigger listener called Reset, listeners
    // here receive 0.
    OnProgressChange.Raise(progress_);
}

void PlayerProximityTrigger::Trigger() {
    // Progress is left as it was, and there is no check for an earlier firing, so each call raises
    // the event again.
    triggered_ = true;
    OnTrigger.Raise();
}

void PlayerProximityTrigger::Reset() {
    triggered_ = false;
    progress_ = 0.0F;
}

void PlayerProximityTrigger::ResetTrigger() {
    // OnExit clears the stored object at its end, so a second call in a row does nothing.
    if (engine::GameObject* inside = triggeringObject_.Get()) {
        OnExit(*inside);
    }
}

void PlayerProximityTrigger::CheckForPlayer() {
    // Only a player who entered while opening was allowed is counted out; one who came in while it
    // was forbidden stays counted in.
    if (playerInActivatedTrigger_) {
        ResetTrigger();
    }
}

bool PlayerProximityTrigger::CanBeOpenedByPlayer() const {
    // The cheap flags come first, so the raycast runs only for a player inside an openable
    // trigger.
    if (!canBeOpened_ || !playerInActivatedTrigger_) {
        return false;
    }
    const IActorHealth* player = ScenePlayerHealth::Get();
    const engine::GameObject* body = player != nullptr ? player->GetGameObject() : nullptr;
    return body != nullptr && player->Alive() && InSightOfPlayer(*body);
}

bool PlayerProximityTrigger::InSightOfPlayer(const engine::GameObject& player) const {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    if (physics == nullptr) {
        return false;
    }
    const engine::Vector3 up{0.0F, kEyeHeight, 0.0F};
    const engine::Vector3 from = transform()->Position() + up;
    // The two raised heights cancel out, so this is the plain offset between the positions, cast
    // from the raised point.
    const engine::Vector3 toPlayer = player.transform()->Position() + up - from;
    // A ray without direction sees nothing.
    if (toPlayer.Magnitude() < kShortestSight) {
        return false;
    }
    // Trigger volumes are no obstacles.
    engine::RaycastHit hit;
    // The direction is normalized, so kReach alone sets the length: a player 4 units away is not
    // hit. The first hit must be the player's own object, so a wall in between, or a collider on a
    // child object, fails the test.
    return physics->Raycast(from, toPlayer.Normalized(), hit, kReach, kLineOfSightMask,
                            engine::QueryTriggers::Ignore) &&
           hit.collider != nullptr && hit.collider->gameObject() == &player;
}

void PlayerProximityTrigger::SetColliderSize(float value) {
    if (auto* sphere = GetComponent<engine::SphereCollider>()) {
        sphere->SetRadius(value);
    } else if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->SetSize({value, value, value});
        engine::Vector3 center = box->Center();
        // A value of 4 gives a centre at 2, so the box spans 0 to 4 in local height; the centre's
        // x and z stay as they were.
        center.y = value / 2.0F;
        box->SetCenter(center);
    } else if (auto* capsule = GetComponent<engine::CapsuleCollider>()) {
        capsule->SetRadius(value);
        capsule->SetHeight(value);
    }
}

}  // namespace game
