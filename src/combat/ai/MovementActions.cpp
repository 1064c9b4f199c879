/*
 * Moves and turns an enemy on behalf of its behaviour tree: standing idle, chasing the target,
 * wandering and facing the target. Each node finds its parts in OnAwake, gives its orders in
 * OnStart and reports progress from OnUpdate. The nodes share the rotation speed held by the
 * navigation part: seeking and rotating raise it, seeking resets it at its end, and idling and
 * wandering reset it when they start. A missing locomotion part only skips the animation, while a
 * missing navigation part makes seeking fail and wandering succeed at once.
 */
#include "combat/ai/MovementActions.h"

#include <cmath>

#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/TreeActor.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/PathFollower.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerExpeditionService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/HelperTransforms.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

constexpr float kShortestDirection = 0.00001F;
constexpr float kSeekRotationSpeed = 360.0F;

// Gives the target only if it also has a transform, so callers can read its position after a
// single null check.
const IDamageable* TargetOf(const ICombat* combat) {
    const IDamageable* target = combat != nullptr ? combat->Target() : nullptr;
    return target != nullptr && target->GetTransform() != nullptr ? target : nullptr;
}

}  // namespace

void IdleNode::OnAwake() {
    locomotion_ = ActorPartOf<IActorLocomotion>(*this);
    navigation_ = ActorPartOf<IAINavigation>(*this);
}

void IdleNode::OnStart() {
    timelapsed_ = 0.0F;
    // The length is drawn anew at each start: with the defaults, 3.0 plus 0.7 to 1.1 gives 3.7 to
    // 4.1 seconds.
    idleTimeDuration_ = idleTime + engine::Random::Range(idleTimeRandomMin, idleTimeRandomMax);
    if (navigation_ != nullptr) {
        navigation_->ResetSpeed();
        navigation_->ResetRotationSpeed();
    }
    if (locomotion_ != nullptr) {
        locomotion_->PlayLocomotion(AnimationPlayMode::ForcePlay);
    }
}

TaskStatus IdleNode::OnUpdate() {
    timelapsed_ += engine::Time::DeltaTime();
    return timelapsed_ >= idleTimeDuration_ ? TaskStatus::Success : TaskStatus::Running;
}

void SeekNode::OnAwake() {
    locomotion_ = ActorPartOf<IActorLocomotion>(*this);
    navigation_ = ActorPartOf<IAINavigation>(*this);
    combat_ = ActorPartOf<ICombat>(*this);
}

void SeekNode::OnStart() {
    if (locomotion_ != nullptr) {
        locomotion_->PlayLocomotion(AnimationPlayMode::ForcePlay);
    }
    if (navigation_ != nullptr) {
        navigation_->SetRotationSpeed(kSeekRotationSpeed);
    }
}

TaskStatus SeekNode::OnUpdate() {
    const IDamageable* target = TargetOf(combat_);
    if (target == nullptr || navigation_ == nullptr) {
        return TaskStatus::Failure;
    }
    const engine::Vector3 goal = target->GetTransform()->Position();
    // The position is read again on each update, so the goal follows a moving target. The distance
    // is taken in three dimensions, so a difference in height counts towards the 1.5 m.
    if (engine::Vector3::Distance(transform()->Position(), goal) > kMinDistance) {
        navigation_->MoveTo(goal);
        return TaskStatus::Running;
    }
    navigation_->Stop();
    return TaskStatus::Success;
}

// The failure return in OnUpdate gives no stop order, so the agent is stopped here as well, and
// the rotation speed raised in OnStart is put back.
void SeekNode::OnEnd() {
    if (navigation_ != nullptr) {
        navigation_->ResetRotationSpeed();
        navigation_->Stop();
    }
}

void WanderNode::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WanderNode::Construct);
}

void WanderNode::Construct(IPlayerGameplayFacade& playerGameplay,
                           MapTypeProvider& mapTypeProvider) {
    playerGameplay_ = &playerGameplay;
    mapTypeProvider_ = &mapTypeProvider;
}

void WanderNode::OnAwake() {
    navigation_ = ActorPartOf<IAINavigation>(*this);
    locomotion_ = ActorPartOf<IActorLocomotion>(*this);
}

void WanderNode::OnStart() {
    if (navigation_ != nullptr) {
        navigation_->ResetSpeed();
        navigation_->ResetRotationSpeed();
    }
    if (locomotion_ != nullptr) {
        locomotion_->PlayLocomotion(AnimationPlayMode::ForcePlay);
    }
    destination_ = GetRandomPoint();
    if (navigation_ != nullptr) {
        navigation_->MoveTo(destination_);
    }
    timeElapsed_ = 0.0F;
}

TaskStatus WanderNode::OnUpdate() {
    timeElapsed_ += engine::Time::DeltaTime();
    // Without navigation there is nothing to wait for, so the node counts as arrived on its first
    // update. Running out of time is also a success, so the tree cannot tell it from arriving.
    const bool reached = navigation_ == nullptr || navigation_->DestinationReached();
    return reached || timeElapsed_ >= kGiveUpTime ? TaskStatus::Success : TaskStatus::Running;
}

void WanderNode::OnEnd() {
    if (navigation_ != nullptr) {
        navigation_->Stop();
    }
}

// Each try towards the player draws fresh scatter and may land on a reachable spot. Towards the
// origin the point is the same on each try. When all tries are refused the enemy's own position
// becomes the destination.
engine::Vector3 WanderNode::GetRandomPoint() const {
    for (int attempt = 0; attempt < kRetryCount; ++attempt) {
        engine::Vector3 point;
        if (TryGetRandomPoint(point)) {
            return point;
        }
    }
    return transform()->Position();
}

// Writes a candidate into point and returns whether it may be used. The candidate is written even
// when the result is false, so the caller must check the result first.
bool WanderNode::TryGetRandomPoint(engine::Vector3& point) const {
    const engine::Vector3 position = transform()->Position();
    const bool towardsOrigin = mapTypeProvider_ != nullptr && playerGameplay_ != nullptr &&
                               mapTypeProvider_->MapType() == MapType::Expedition &&
                               !playerGameplay_->Expedition().IsInsideMainCombatArea();
    if (towardsOrigin) {
        point = engine::Vector3::zero;
    } else {
        // With no player service the enemy's own position stands in, which makes the direction
        // zero and leaves only the scatter.
        const engine::Vector3 player =
            playerGameplay_ != nullptr ? playerGameplay_->GetPlayerPosition() : position;
        const engine::Vector3 toPlayer = player - position;
        // A vector this short has no usable direction, so zero is used instead of dividing by a
        // length near zero.
        const engine::Vector3 direction = toPlayer.Magnitude() > kShortestDirection
                                              ? toPlayer.Normalized()
                                              : engine::Vector3::zero;
        const engine::Vector2 scatter = engine::Random::InsideUnitCircle();
        const engine::PathFollower* follower =
            navigation_ != nullptr ? navigation_->Path() : nullptr;
        const engine::Vector3 agent = follower != nullptr ? follower->Position() : position;
        // The circle's y goes to the world's z, so scatter stays level. With the agent at the
        // origin, the player at (10, 0, 0) and scatter (0.5, -0.5), the point is (5.5, 0, -1.5).
        // The step is 4 m however near the player is, so it can lead past them.
        point =
            agent + direction * 4.0F + engine::Vector3{3.0F * scatter.x, 0.0F, 3.0F * scatter.y};
    }
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Active();
    if (navigation == nullptr) {
        return true;
    }
    const auto from = navigation->NearestNode(position);
    const auto to = navigation->NearestNode(point);
    // Refuses only when both ends have a node and no path joins them. If either node is missing
    // the point is accepted, as it is when no navigation system is active.
    return !(from.has_value() && to.has_value() && !navigation->IsPathPossible(*from, *to));
}

void RotateTowardsTargetNode::OnAwake() {
    combat_ = ActorPartOf<ICombat>(*this);
    navigation_ = ActorPartOf<IAINavigation>(*this);
}

void RotateTowardsTargetNode::OnStart() {
    if (navigation_ != nullptr) {
        navigation_->SetRotationSpeed(kSeekRotationSpeed);
    }
}

TaskStatus RotateTowardsTargetNode::OnUpdate() {
    const IDamageable* target = TargetOf(combat_);
    if (target == nullptr) {
        return TaskStatus::Failure;
    }
    engine::Transform& self = *transform();
    const engine::Vector3 goal = target->GetTransform()->Position();
    // The turn is about the vertical axis only, so the facing is measured on the ground: a
    // target above or below would otherwise stay more than 10 degrees off however it turns.
    const float angle = engine::Mathf::Clamp(
        engine::Vector3::Angle(
            engine::Vector3::ProjectOnPlane(self.Forward(), engine::Vector3::up),
            engine::Vector3::ProjectOnPlane(goal - self.Position(), engine::Vector3::up)),
        4.0F, 360.0F);
    // The angle was measured before this turn, so the check below judges the facing at the start
    // of the update. A frame of 0.02 s passes a step of 250 * 0.02 = 5.
    Helper::LookAtLerp(self, goal, kTurnRate * engine::Time::DeltaTime());
    if (angle <= kFacingAngle) {
        return TaskStatus::Success;
    }
    // Reached only while still more than 10 degrees off. A target 0.3 m away ends the node even at
    // 90 degrees, while one 2 m away keeps it running.
    return engine::Vector3::Distance(self.Position(), goal) > kCloseDistance ? TaskStatus::Running
                                                                             : TaskStatus::Success;
}

}  // namespace game
