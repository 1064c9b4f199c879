/*
 * Walks the player from the stick and pushes it back on knockback. Each Process turns the body,
 * moves the controller, feeds the speed to the locomotion blend and raises the start and stop
 * events. Knockback runs beside it in two routines: one pushes the controller, the other gives
 * input and combat back after a delay. Init must come before the rest, and Dispose ends both the
 * subscriptions and the routines.
 */
#include "player/behaviour/PlayerMovement.h"

#include <utility>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/Async.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {

// Shorter vectors count as having no direction, which avoids dividing by a length near zero.
constexpr float kDegenerateLength = 1e-5F;

engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = v.Magnitude();
    return length > kDegenerateLength ? v / length : engine::Vector3::zero;
}

engine::Vector3 Flat(const engine::Vector3& v) {
    return {v.x, 0.0F, v.z};
}

// Degrees about the vertical from the world's forward to the camera's flattened forward;
// 0 without a camera.
float CameraYaw() {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera == nullptr) {
        return 0.0F;
    }
    const engine::Vector3 forward = NormalizedOrZero(Flat(camera->Rig().Forward()));
    // A camera looking straight down flattens to nothing; yaw 0 then leaves the stick in world
    // axes.
    if (forward == engine::Vector3::zero) {
        return 0.0F;
    }
    return engine::Vector3::SignedAngle(engine::Vector3::forward, forward, engine::Vector3::up);
}

}  // namespace

void PlayerMovementSettings::Describe(engine::Schema<PlayerMovementSettings>& s) {
    s.Field("locomotion", &PlayerMovementSettings::locomotion);
    s.Field("characterController", &PlayerMovementSettings::characterController);
    s.Field("moveAcceleration", &PlayerMovementSettings::moveAcceleration);
    s.Field("moveSpeed", &PlayerMovementSettings::moveSpeed);
    s.Field("rotationSpeed", &PlayerMovementSettings::rotationSpeed);
    s.Field("knockbackCollisionLayers", &PlayerMovementSettings::knockbackCollisionLayers);
    s.Field("playerKnockBackAnimation", &PlayerMovementSettings::playerKnockBackAnimation);
}

void PlayerMovement::Init(PlayerBehaviour& player, IPlayerCoreFacade& playerCore,
                          IInputService& input) {
    ownerPlayer_ = &player;
    playerCore_ = &playerCore;
    input_ = &input;
    subscriptions_.Add(input.OnInputToggle(), [this](bool value) { OnInputToggle(value); });
    animationPlugin_ = player.GetPlugin<PlayerAnimation>();
    combatPlugin_ = player.GetPlugin<IPlayerCombatPlugin>();
    equipmentPlugin_ = player.GetPlugin<IPlayerEquipmentPlugin>();
    // The plugins are optional here, so later code tests each pointer before use.
    if (animationPlugin_ != nullptr) {
        subscriptions_.Add(animationPlugin_->OnAnimationOver, [this] { PlayIdleAnimation(); });
    }
    if (combatPlugin_ != nullptr) {
        subscriptions_.Add(combatPlugin_->OnCombatStart(), [this] { PlayIdleAnimation(); });
        subscriptions_.Add(combatPlugin_->OnCombatEnd(), [this] { PlayIdleAnimation(); });
    }
}

void PlayerMovement::Dispose() {
    subscriptions_.Clear();
    // The delayed unlock holds this object, so it must not outlive it.
    Async::Stop(knockbackRoutine_);
    Async::Stop(pushRoutine_);
}

float PlayerMovement::GetActualMoveSpeed() const {
    const float equipment =
        equipmentPlugin_ != nullptr ? equipmentPlugin_->GetMovementSpeedMultiplier() : 0.0F;
    float bonus = 0.0F;
    if (playerCore_ != nullptr) {
        const IPlayerStats& stats = playerCore_->Stats();
        bonus = (stats.GetSpeedPowerupMultiplier() - 1.0F) +
                stats.GetStat(PlayerStatTypeId::MovementSpeed);
    }
    return moveSpeed * (equipment + moveSpeedOffset_ + debugMoveSpeedAddition_ + bonus);
}

// A fraction of the base speed: 8 against a base of 5 gives 0.6. A base of 0 gives 0 instead of a
// division by zero.
float PlayerMovement::SpeedIncrease() const {
    return moveSpeed != 0.0F ? (GetActualMoveSpeed() - moveSpeed) / moveSpeed : 0.0F;
}

// The smoothed direction is cleared too; otherwise the next Move would start from the old speed
// instead of building up from rest.
void PlayerMovement::Stop() {
    inputMotion_ = engine::Vector3::zero;
    smoothedMoveDir_ = engine::Vector3::zero;
}

void PlayerMovement::ToggleMovement(bool value) {
    isEnabled_ = value;
    if (!value) {
        Stop();
    }
}

// Also guards the pointers that Process and its helpers use unchecked: the owner and the
// controller.
bool PlayerMovement::CanProcess() const {
    const engine::CharacterController* controller = characterController.Get();
    return ownerPlayer_ != nullptr && !ownerPlayer_->IsDead() && combatPlugin_ != nullptr &&
           !combatPlugin_->UltimateWeaponEngaged() && controller != nullptr &&
           controller->IsActiveAndEnabled() && isEnabled_;
}

void PlayerMovement::Process() {
    // A skipped step raises no event and leaves wasMovingLastFrame_ alone, so the next step that
    // runs compares with the last one that ran.
    if (!CanProcess()) {
        return;
    }
    // Turning needs a held stick, so the motion that fades out after release does not rotate the
    // body. Turn reads the motion left by the previous Move.
    if (input_->InputExists()) {
        Turn();
    }
    Move();
    UpdateMoveSpeedMultiplier();
    const bool moving = IsPlayerMoving();
    if (moving && !wasMovingLastFrame_) {
        OnPlayerStartMoving.Raise();
    } else if (!moving && wasMovingLastFrame_) {
        OnPlayerStopMoving.Raise();
    }
    wasMovingLastFrame_ = moving;
}

void PlayerMovement::Turn() {
    const engine::Vector3 heading = NormalizedOrZero(Flat(inputMotion_));
    if (heading == engine::Vector3::zero) {
        return;
    }
    engine::Transform& player = *ownerPlayer_->transform();
    // A share of the remaining angle, not a fixed rate: with rotationSpeed 10 and a frame of 0.02
    // s, t is 0.2, so a player 90 degrees off turns 18 now and less in the next frame. The clamp
    // keeps a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * rotationSpeed);
    player.SetRotation(
        engine::Quaternion::Slerp(player.Rotation(), engine::Quaternion::LookRotation(heading), t));
}

void PlayerMovement::Move() {
    engine::CharacterController& controller = *characterController.Get();
    const engine::Vector2 stick = input_->InputDirection();
    // Normalizing drops the tilt of the stick: a slight push asks for the same speed as a full
    // one.
    const engine::Vector3 wanted = NormalizedOrZero({stick.x, 0.0F, stick.y});
    const float t = engine::Mathf::Clamp01(engine::Time::DeltaTime() * moveAcceleration);
    // Eases toward the wanted direction: with moveAcceleration 5 and a frame of 0.02 s, t is 0.1,
    // so from rest the length becomes 0.1, then 0.19. On release it fades in the same way.
    smoothedMoveDir_ = engine::Vector3::Lerp(smoothedMoveDir_, wanted, t);
    inputMotion_ = smoothedMoveDir_ * GetActualMoveSpeed();
    // Blocked and let go: no creeping into the wall.
    if (controller.Velocity() == engine::Vector3::zero && stick == engine::Vector2::zero) {
        inputMotion_ = engine::Vector3::zero;
    }
    // Rotated after the smoothing, which stays in stick space, so a camera turn redirects the walk
    // at once. With the camera facing +x, pushing the stick up walks along +x.
    inputMotion_ = engine::Quaternion::AngleAxis(CameraYaw(), engine::Vector3::up) * inputMotion_;
    controller.SimpleMove(inputMotion_);
}

void PlayerMovement::UpdateMoveSpeedMultiplier() {
    // With input disabled the blend gets 0, whatever motion is still fading out.
    const float parameter = input_->Enabled() ? SmoothedMoveSpeed() : 0.0F;
    if (animationPlugin_ == nullptr || animationPlugin_->Player() == nullptr) {
        return;
    }
    engine::MixerState* state = animationPlugin_->Player()->GetState(locomotion);
    // No locomotion state exists yet: start one now, and a later call sets its parameter.
    if (state == nullptr) {
        PlayIdleAnimation();
        return;
    }
    state->SetParameter(parameter);
    const engine::LinearMixerTransition* combat =
        combatPlugin_ != nullptr ? combatPlugin_->CombatLocomotion() : nullptr;
    // The combat mixer gets the same value, so both blends agree when one takes over from the
    // other.
    if (combat != nullptr) {
        if (engine::MixerState* combatState = animationPlugin_->Player()->GetState(*combat)) {
            combatState->SetParameter(parameter);
        }
    }
}

// Returns the body to its base locomotion after a single animation ends or combat starts or stops.
// The combat mixer is used only in full combat and only if the plugin supplies one; otherwise the
// normal one plays, provided it passes its check.
void PlayerMovement::PlayIdleAnimation() {
    if (animationPlugin_ == nullptr) {
        return;
    }
    const engine::LinearMixerTransition* combat =
        combatPlugin_ != nullptr && combatPlugin_->IsInFullCombat()
            ? combatPlugin_->CombatLocomotion()
            : nullptr;
    if (combat != nullptr) {
        animationPlugin_->PlayLocomotion(*combat);
    } else if (locomotionCheck_.Usable(locomotion, ownerPlayer_->gameObject())) {
        animationPlugin_->PlayLocomotion(locomotion);
    }
}

void PlayerMovement::OnInputToggle(bool value) {
    // Only switching input off while the stick is held needs work, since the walk animation would
    // otherwise be cut off from its input.
    if (value || !input_->InputExists() || animationPlugin_ == nullptr) {
        return;
    }
    animationPlugin_->StopAllAnimations();
    PlayIdleAnimation();
    UpdateMoveSpeedMultiplier();
}

// Sweeps the controller's capsule along the push to find how far it can go before hitting a
// blocking layer. Without a physics world the full distance is allowed.
float PlayerMovement::CheckKnockbackDistance(const engine::Vector3& direction,
                                             float maxDistance) const {
    const engine::CharacterController& controller = *characterController.Get();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(controller.GetWorld());
    if (physics == nullptr) {
        return maxDistance;
    }
    const engine::Vector3 position = ownerPlayer_->transform()->Position();
    const float radius = controller.Radius();
    const float skin = controller.SkinWidth();
    // Centres of the end spheres, measured up from the player's position: height 2, radius 0.5 and
    // skin 0.1 put them at 0.6 and 1.6.
    const engine::Vector3 bottom = position + engine::Vector3(0.0F, radius + skin, 0.0F);
    const engine::Vector3 top =
        position + engine::Vector3(0.0F, controller.Height() + skin - radius, 0.0F);
    const float castRadius = radius * CAPSULE_RADIUS_MULTIPLIER;
    // Tested before the sweep because a sweep may not report a collider it already overlaps; a
    // player pressed against an obstacle gets no push.
    if (physics->CheckCapsule(bottom, top, castRadius, knockbackCollisionLayers)) {
        return 0.0F;
    }
    engine::RaycastHit hit;
    if (physics->CapsuleCast(bottom, top, castRadius, direction, hit, maxDistance,
                             knockbackCollisionLayers)) {
        return hit.distance;
    }
    return maxDistance;
}

// Takes combat and input away, faces the player against the push, then starts the timed unlock and
// the push itself. A dead player or a missing controller leaves everything untouched.
void PlayerMovement::DoKnockback(const engine::Vector3& direction, float maxKnockbackDistance,
                                 bool withAnimation) {
    if (ownerPlayer_ == nullptr || ownerPlayer_->IsDead() || characterController.Get() == nullptr) {
        return;
    }
    if (combatPlugin_ != nullptr) {
        combatPlugin_->SetCombatEnabled(false);
    }
    input_->Toggle(false);
    const engine::Vector3 heading = NormalizedOrZero(Flat(direction));
    if (heading != engine::Vector3::zero) {
        ownerPlayer_->transform()->SetForward(-heading);
    }
    const float distance = heading != engine::Vector3::zero
                               ? CheckKnockbackDistance(direction, maxKnockbackDistance)
                               : 0.0F;
    // An earlier unlock still waiting would otherwise hand control back in the middle of this
    // knockback.
    Async::Stop(knockbackRoutine_);
    float lock = maxKnockbackDistance;
    const bool animate =
        withAnimation && animationPlugin_ != nullptr &&
        knockbackCheck_.Usable(playerKnockBackAnimation, ownerPlayer_->gameObject());
    if (animate) {
        animationPlugin_->StopAllAnimations();
        animationPlugin_->PlaySingleAnimation(playerKnockBackAnimation, nullptr, true, 0.0F);
        // With the animation playing, control returns when it is over.
        lock = playerKnockBackAnimation.MaximumDuration();
    }
    knockbackRoutine_ = Async::DelayScaled(lock, [this, alive = ownerPlayer_->Watch()] {
        // The player may be destroyed during the delay; nothing is touched then.
        if (alive.Expired()) {
            return;
        }
        knockbackRoutine_ = {};
        if (combatPlugin_ != nullptr) {
            combatPlugin_->SetCombatEnabled(true);
        }
        input_->Toggle(true);
    });
    const engine::AnimationClip* clip = playerKnockBackAnimation.clip.Get();
    // The limit comes from the clip even when the animation is not played. Without a clip it is 0,
    // and Push ends at its first check, before moving.
    const float timeLimit = clip != nullptr ? clip->length * kPushTimeOfClip : 0.0F;
    pushRoutine_ = Async::Start(Push(Flat(direction), distance, timeLimit), true);
}

// Moves the controller once per frame until it is near the target, has gone farther than the
// distance from the start, or runs out of time. The time limit ends a push that something holds
// up.
engine::Routine PlayerMovement::Push(engine::Vector3 direction, float distance, float timeLimit) {
    const engine::LifetimeWatch alive = ownerPlayer_->Watch();
    const engine::Vector3 start = ownerPlayer_->transform()->Position();
    const engine::Vector3 target = start + NormalizedOrZero(direction) * distance;
    float elapsed = 0.0F;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        // Checked after every wait, as the player or its controller can vanish between frames.
        if (alive.Expired() || characterController.Get() == nullptr) {
            co_return;
        }
        const engine::Vector3 position = ownerPlayer_->transform()->Position();
        // Heights are ignored, so falling during the push does not count as distance. The second
        // test catches a long step that jumps past the target.
        if (engine::Vector3::Distance(Flat(position), Flat(target)) <= KNOCKBACK_MIN_DIST ||
            engine::Vector3::Distance(Flat(position), Flat(start)) > distance ||
            elapsed >= timeLimit) {
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        // The direction is passed at its own length, so a longer vector pushes faster; only the
        // target was computed from the normalized one.
        characterController.Get()->SimpleMove(direction);
    }
}

}  // namespace game
