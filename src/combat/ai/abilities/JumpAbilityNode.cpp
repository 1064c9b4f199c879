/*
 * Makes an enemy leap near its target: it turns and plays a prepare clip, then a coroutine takes
 * off, waits out the flight and lands. The flight is a tween whose height and duration grow with
 * the distance. The coroutine can outlive both the run that started it and the node, so it holds a
 * weak handle and a run number instead of relying on the task. Navigation is off for the run and
 * comes back at its end, while damageability is off from take-off to landing.
 */
#include "combat/ai/abilities/JumpAbilityNode.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorLocomotion.h"
#include "combat/ai/AbilityUtils.h"
#include "combat/ai/IAnimationEventHandler.h"
#include "combat/ai/abilities/AbilitySounds.h"
#include "combat/projectiles/ProjectileMath.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/core/Log.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/NumberText.h"

namespace game {

using engine::behaviour::TaskStatus;

namespace {

// Per second: a frame of 0.02 s takes 10% off what the turning speed has above its default.
constexpr float kEaseRate = 5.0F;

// Sweeps a sphere upwards from the spot; a single hit on the cover layers means something is
// overhead. The transform merely supplies the world, and without a physics world the spot counts
// as open.
bool Covered(const engine::Transform& near, const engine::Vector3& spot) {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(near.gameObject()->GetWorld());
    return physics != nullptr &&
           !physics
                ->SphereCastAll(spot, JumpAbilityNode::kCoverProbeRadius, engine::Vector3::up,
                                JumpAbilityNode::kCoverProbeDistance, JumpAbilityNode::kCoverLayers)
                .empty();
}

// A leap is over in half a second: the log is where a run shows that it landed, and where.
void LogLanding(const engine::GameObject& enemy, const engine::Vector3& at) {
    // The formatted text is cut to the buffer's size if it is too long, never written past it.
    std::array<char, 32> place{};
    std::snprintf(place.data(), place.size(), "%.1f %.1f", at.x, at.z);
    engine::log::Info(enemy.Name() + " landed its leap at " + place.data());
}

}  // namespace

void JumpAbilityNode::InjectFrom(engine::IInstantiator& instantiator) {
    AbilityNode::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &JumpAbilityNode::Construct);
}

// The random point is passed in rather than drawn here, so for a given scene the same arguments
// give the same arc.
JumpArc JumpAbilityNode::PlanJump(const engine::Vector3& from, const engine::Transform* target,
                                  float maxRange, engine::Vector2 unitCircle) {
    JumpArc arc{from};
    if (target == nullptr) {
        return arc;
    }
    const engine::Vector3 at = target->Position();
    // Distance as a share of the range, so 5 units out of 10 give 0.5. A range of zero would
    // divide by zero and counts as a full share instead.
    const float share = maxRange > 0.0F
                            ? std::clamp(engine::Vector3::Distance(from, at) / maxRange, 0.0F, 1.0F)
                            : 1.0F;
    // Height runs from 0.2 to 2 and flight time from 0.25 to 0.5 s; a share of 0.5 gives 1.1 units
    // and 0.375 s.
    arc.height = 0.2F + 1.8F * share;
    arc.flightTime = 0.25F + 0.25F * share;
    const float x = Extensions::ClampRange(unitCircle.x * JUMP_TARGET_RADIUS,
                                           JUMP_TARGET_MIN_RADIUS, JUMP_TARGET_RADIUS);
    const float z = Extensions::ClampRange(unitCircle.y * JUMP_TARGET_RADIUS,
                                           JUMP_TARGET_MIN_RADIUS, JUMP_TARGET_RADIUS);
    // The scatter is laid around a point one unit ahead of the target, at the target's own height.
    const engine::Vector3 candidate = at + target->Forward() + engine::Vector3{x, 0.0F, z};
    // A spot with something above it is given up for the target's own position, which is not
    // probed in turn.
    arc.landing = Covered(*target, candidate) ? at : candidate;
    return arc;
}

void JumpAbilityNode::OnStart() {
    AbilityNode::OnStart();
    const JumpEnemyAbilityConfig* config = Config();
    if (config == nullptr || AbilityOwner() == nullptr) {
        return;
    }
    IDamageable* target = AbilityUtils::CombatTarget(*AbilityOwner());
    if (target == nullptr) {
        engine::log::Error("Jump ability " + config->name + " started without a target");
        ThrowFailure();
        return;
    }
    // The holder is made anew if it names another node, as it would after this node was copied
    // from one that had already run.
    if (!self_ || *self_ != this) {
        self_ = std::make_shared<JumpAbilityNode*>(this);
    }
    // Gives the run its own number, by which a leap left over from an earlier run is recognised on
    // landing.
    ++run_;
    if (IAINavigation* navigation = AbilityOwner()->Navigation()) {
        // Path following would work against the tween that moves the body.
        navigation->SetEnabled(false);
    }
    engine::Transform& body = *AbilityOwner()->transform();
    ProjectileMath::LookAlong(
        body, ProjectileMath::Direction(body.Position(), target->GetTransform()->Position()));
    IAnimationEventHandler* handler = AbilityOwner()->PlayAnimation(config->prepareAnimation);
    AbilitySounds::PlayAt(sounds_, config->prepareSound, body.Position());
    // The run number is captured by value, because the member may have moved on by the time the
    // clip completes.
    const auto leap = [this, run = run_] {
        if (coroutineRunner_ != nullptr) {
            coroutineRunner_->StartCoroutine(Leap(self_, run), true);
        }
    };
    if (handler != nullptr) {
        handler->OnComplete(leap);
    } else {
        // Without a clip to wait for, the leap starts at once.
        leap();
    }
}

// Each wait is spent holding nothing but the weak handle, and the node is looked up again after
// it. If the node was destroyed meanwhile, the lookup fails and the routine stops touching it.
engine::Routine JumpAbilityNode::Leap(std::weak_ptr<JumpAbilityNode*> self, int run) {
    co_yield engine::WaitForSeconds(kTakeOffDelay);
    std::shared_ptr<JumpAbilityNode*> node = self.lock();
    if (!node) {
        co_return;
    }
    const float flightTime = (*node)->TakeOff();
    // Dropped before the wait: kept, it would hold the pointer's holder alive past the node, and
    // the next lookup would return a dangling pointer.
    node.reset();
    co_yield engine::WaitForSeconds(flightTime);
    if (node = self.lock(); node) {
        (*node)->Land(run);
    }
}

// Returns how long the coroutine has to wait before landing, or zero when there is nothing to leap
// with.
float JumpAbilityNode::TakeOff() {
    const JumpEnemyAbilityConfig* config = Config();
    IAbilityOwner* owner = AbilityOwner();
    if (config == nullptr || owner == nullptr) {
        return 0.0F;
    }
    owner->SetDamageable(false);
    owner->PlayAnimation(config->jumpAnimation);
    engine::Transform& body = *owner->transform();
    // Looked up again, as the target may have changed or moved during the prepare clip.
    IDamageable* target = AbilityUtils::CombatTarget(*owner);
    const JumpArc arc =
        PlanJump(body.Position(), target != nullptr ? target->GetTransform() : nullptr,
                 config->Range().y, engine::Random::InsideUnitCircle());
    engine::Tween jump = engine::DoJump(body, arc.landing, arc.height, 1, arc.flightTime);
    // A curve without keys would hold the leap at its start.
    if (config->jumpCurve.curve.Length() > 0) {
        jump.SetEase(config->jumpCurve.curve);
    } else {
        jump.SetEase(engine::Ease::Linear);
    }
    AbilitySounds::PlayAt(sounds_, config->jumpSound, body.Position());
    return arc.flightTime;
}

// Called with the number of the run that took off. If run 1 was aborted and run 2 is going, its
// landing must not throw success for run 2, yet the body has still come down.
void JumpAbilityNode::Land(int run) {
    const JumpEnemyAbilityConfig* config = Config();
    IAbilityOwner* owner = AbilityOwner();
    if (config == nullptr || owner == nullptr) {
        return;
    }
    // Ahead of the run check, so that an aborted leap gives damageability back as well.
    owner->SetDamageable(true);
    // An aborted task's clip handling has stopped: the landing clip would stay on.
    if (run == run_ && StoredStatus() == TaskStatus::Running) {
        owner->PlayAnimation(config->landAnimation);
        ThrowSuccess();
    }
    // The body's actual place, which can differ from the planned landing.
    const engine::Vector3 at = owner->transform()->Position();
    AbilitySounds::PlayAt(sounds_, config->landSound, at);
    LogLanding(*owner->transform()->gameObject(), at);
}

TaskStatus JumpAbilityNode::OnUpdate() {
    if (IAbilityOwner* owner = AbilityOwner(); owner != nullptr && owner->Navigation() != nullptr) {
        if (engine::PathFollower* path = owner->Navigation()->Path(); path != nullptr) {
            // While the speed is above its default it is eased down and the slowing for a wrong
            // facing stays off; at the default or below, that slowing is turned on.
            if (path->rotationSpeed > ROTATION_SPEED_DEFAULT) {
                path->slowWhenNotFacing = false;
                // An excess of 100 becomes 90 after a 0.02 s frame, then 81. The clamp makes
                // frames of 0.2 s or more land on the default instead of below it.
                path->rotationSpeed +=
                    (ROTATION_SPEED_DEFAULT - path->rotationSpeed) *
                    std::clamp(engine::Time::DeltaTime() * kEaseRate, 0.0F, 1.0F);
            } else {
                path->slowWhenNotFacing = true;
            }
        }
    }
    return AbilityNode::OnUpdate();
}

void JumpAbilityNode::OnEnd() {
    AbilityNode::OnEnd();
    IAbilityOwner* owner = AbilityOwner();
    if (owner == nullptr) {
        return;
    }
    if (IAINavigation* navigation = owner->Navigation()) {
        // Done however the task ended, undoing the switch-off at the start.
        navigation->SetEnabled(true);
        navigation->SetRotationSpeed(ROTATION_SPEED_AFTER_LANDING);
    }
    if (ActorView* view = GetActorView(); view != nullptr) {
        // Hands the animation back to locomotion, so the actor does not stay in one of the leap's
        // clips.
        if (auto* locomotion = view->Get<IActorLocomotion>()) {
            locomotion->PlayLocomotion(AnimationPlayMode::Default);
        }
    }
}

}  // namespace game
