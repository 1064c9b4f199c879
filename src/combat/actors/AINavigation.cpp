/*
 * Steers an actor by setting the path follower on its object. OnInit finds the follower and scales
 * its speed; after that the walking calls write to the follower, and Process smooths its real
 * speed into the reported one. Without a follower the calls do nothing or return zero or false.
 */
#include "combat/actors/AINavigation.h"

#include "combat/actors/ActorView.h"
#include "config/records/ActorConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "world/INavigationService.h"

namespace game {

void AINavigation::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AINavigation::Construct);
}

void AINavigation::Construct(INavigationService& navigationService) {
    navigationService_ = &navigationService;
}

void AINavigation::OnInit(ActorView& actorView) {
    config_ = actorView.GetConfig<CharacterConfig>();
    pathFollower_ = GetComponent<engine::PathFollower>();
    if (!pathFollower_) {
        engine::log::Error("[AINavigation] \"" + gameObject()->Name() +
                           "\" has no path follower; it cannot walk");
        return;
    }
    const float multiplier = config_ != nullptr ? config_->speedMultiplier : 1.0F;
    // The follower's own speed is the base: 4 with a multiplier of 1.5 gives 6, which is written
    // back and kept for ResetSpeed. Without a config the multiplier is 1.
    defaultSpeed_ = pathFollower_->maxSpeed * multiplier;
    defaultRotationSpeed_ = pathFollower_->rotationSpeed;
    pathFollower_->maxSpeed = defaultSpeed_;
}

// Each reads the follower's ref once: the walk calls these every frame for every actor.
engine::Vector3 AINavigation::Velocity() const {
    // A follower switched off keeps the velocity of its last walk.
    const engine::PathFollower* follower = pathFollower_.Get();
    return follower != nullptr && follower->Enabled() ? follower->Velocity()
                                                      : engine::Vector3::zero;
}

float AINavigation::MaxSpeed() const {
    const engine::PathFollower* follower = pathFollower_.Get();
    return follower != nullptr ? follower->maxSpeed : 0.0F;
}

void AINavigation::SetSpeed(float speed) {
    if (engine::PathFollower* follower = pathFollower_.Get()) {
        follower->maxSpeed = speed;
    }
}

void AINavigation::SetRotationSpeed(float speed) {
    if (engine::PathFollower* follower = pathFollower_.Get()) {
        follower->rotationSpeed = speed;
    }
}

bool AINavigation::DestinationReached() const {
    const engine::PathFollower* follower = pathFollower_.Get();
    if (follower == nullptr || !follower->HasDestination()) {
        return false;
    }
    // Measured in a straight line, not along the path, with twice the follower's own tolerance: at
    // 0.5 the actor has arrived within 1.0.
    return engine::Vector3::Distance(transform()->Position(), follower->Destination()) <=
           2.0F * follower->endReachedDistance;
}

void AINavigation::MoveTo(const engine::Vector3& position) {
    if (engine::PathFollower* follower = pathFollower_.Get()) {
        follower->isStopped = false;
        follower->SetDestination(position);
    }
}

void AINavigation::Stop() {
    if (engine::PathFollower* follower = pathFollower_.Get()) {
        follower->isStopped = true;
    }
}

void AINavigation::SetEnabled(bool value) {
    if (!value && pathFollower_) {
        Stop();
        // MoveTo lifts the stop again, so what holds the actor is a destination under its feet.
        // This works even where SwitchFollower leaves the follower on for lack of a graph.
        MoveTo(transform()->Position());
    }
    SwitchFollower(value);
}

void AINavigation::Freeze(bool value) {
    // Movement and turning are blocked by flags of their own, so the freeze holds even if the
    // follower cannot be switched off.
    if (pathFollower_) {
        pathFollower_->canMove = !value;
        pathFollower_->enableRotation = !value;
    }
    SetEnabled(!value);
}

void AINavigation::SwitchFollower(bool value) {
    if (!pathFollower_ || navigationService_ == nullptr ||
        navigationService_->AstarPath() == nullptr) {
        return;
    }
    pathFollower_->SetEnabled(value);
}

void AINavigation::Process(float& deltaTime) {
    const float real = Velocity().Magnitude();
    // At a frame of 0.02 s the factor is 0.3, so from 0 towards 5 the speed goes 1.5, then 2.55.
    // From 1/15 s up the clamp makes it 1, landing on the real speed instead of overshooting.
    speed_ += (real - speed_) * engine::Mathf::Clamp(deltaTime * kSpeedFollowRate, 0.0F, 1.0F);
}

}  // namespace game
