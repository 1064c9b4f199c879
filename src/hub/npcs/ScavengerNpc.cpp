/*
 * Walks the scavenger to his seat or his bike along one shared path: SetSitTarget and
 * SetBikeTarget both call WalkTo, which stores the goal and starts the base class's run, and the
 * arrival event then runs Arrived. The current state is Running during a walk and takes the target
 * state on arrival. The arrival subscription lasts until a scene change starts.
 */
#include "hub/npcs/ScavengerNpc.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcAnimations.h"

namespace game {

void ScavengerNpc::Describe(engine::Schema<ScavengerNpc>& s) {
    s.Base<Npc>();
    s.Field("bikeTarget", &ScavengerNpc::bikeTarget);
    s.Field("sitTarget", &ScavengerNpc::sitTarget);
    s.Field("model", &ScavengerNpc::model);
    s.Field("puffVFX", &ScavengerNpc::puffVFX);
}

void ScavengerNpc::InjectFrom(engine::IInstantiator& instantiator) {
    Npc::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengerNpc::ConstructScavenger);
}

void ScavengerNpc::ConstructScavenger(ISceneService& scenes) {
    // Clearing first keeps a repeated injection from subscribing Arrived twice.
    subscriptions_.Clear();
    subscriptions_.Add(OnDestinationReached(), [this] { Arrived(); });
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void ScavengerNpc::Awake() {
    Npc::Awake();
    if (NpcAnimations* figure = animations.Get()) {
        figure->Init(*this);
    }
    SetEnabled(true);
}

void ScavengerNpc::SetSitTarget() {
    // Arriving at the bike hides the figure, so it is shown again before he walks to the seat.
    if (model) {
        model->SetActive(true);
    }
    WalkTo(sitTarget.Get(), ScavengerState::Sitting);
}

void ScavengerNpc::SetBikeTarget() {
    WalkTo(bikeTarget.Get(), ScavengerState::Bike);
}

void ScavengerNpc::WalkTo(engine::Transform* destination, ScavengerState target) {
    if (destination == nullptr) {
        engine::log::Error("[ScavengerNpc] " + gameObject()->Name() +
                           " has no seat or bike target to walk to");
        return;
    }
    currentDestination_ = destination;
    // Both states are set before the run starts, so an arrival finds Running against the new
    // target and is not taken for a repeat.
    currentState_ = ScavengerState::Running;
    targetState_ = target;
    RunToSafety(destination->Position(), false);
    ResetTargetReached();
    if (NpcAnimations* figure = animations.Get()) {
        figure->SetAnimationBlendMultiplayer(WALK_BLEND_SPEED);
    }
}

void ScavengerNpc::Arrived() {
    if (NpcAnimations* figure = animations.Get()) {
        figure->ResetParameter();
    }
    // Both states start as Running and are equal again after an arrival, so an arrival without a
    // new walk does no more than reset the animation.
    if (currentState_ == targetState_) {
        return;
    }
    if (targetState_ == ScavengerState::Bike) {
        if (model) {
            model->SetActive(false);
        }
        PlayPuffVfx();
    } else if (const engine::Transform* seat = currentDestination_.Get()) {
        // A turn still running would fight the new one over the same rotation. The new turn waits
        // 0.2 s and takes 0.3 s, so he faces the seat's way about 0.5 s after arriving.
        engine::TweenManager::Current().KillTarget(transform());
        engine::DoRotate(*transform(), seat->EulerAngles(), TURN_DURATION).SetDelay(TURN_DELAY);
    }
    currentState_ = targetState_;
}

void ScavengerNpc::PlayPuffVfx() {
    if (puffVFX) {
        puffVFX->Play();
    }
}

}  // namespace game
