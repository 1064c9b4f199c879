#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "player/behaviour/TransitionCheck.h"

namespace game {

class IInputService;
class IPlayerCombatPlugin;
class IPlayerCoreFacade;
class IPlayerEquipmentPlugin;
class PlayerAnimation;
class PlayerBehaviour;

// The movement's settings, set on the player template.
struct PlayerMovementSettings {
    engine::LinearMixerTransition locomotion;
    engine::Ref<engine::CharacterController> characterController;
    float moveAcceleration = 10.0F;
    float moveSpeed = 5.0F;
    float rotationSpeed = 1000.0F;
    engine::LayerMask knockbackCollisionLayers = 0;
    engine::ClipTransition playerKnockBackAnimation;

    static void Describe(engine::Schema<PlayerMovementSettings>& s);
};

// Moves and turns the player from the stick, relative to the camera's heading, with a smoothed
// direction; blends the locomotion, tells when the player starts and stops, and carries out
// knockbacks. Embedded in the player with its settings from the template.
class PlayerMovement : public PlayerMovementSettings {
public:
    static constexpr float CAPSULE_RADIUS_MULTIPLIER = 0.9F;
    static constexpr float KNOCKBACK_MIN_DIST = 0.15F;
    static constexpr float kMovingThreshold = 0.1F;
    static constexpr float kPushTimeOfClip = 0.3F;

    PlayerMovement() = default;
    PlayerMovement(const PlayerMovement&) = delete;
    PlayerMovement& operator=(const PlayerMovement&) = delete;
    ~PlayerMovement() { Dispose(); }

    void Init(PlayerBehaviour& player, IPlayerCoreFacade& playerCore, IInputService& input);
    // Undoes every subscription of Init.
    void Dispose();
    // The frame's step.
    void Process();

    float SmoothedMoveSpeed() const { return smoothedMoveDir_.Magnitude(); }
    bool IsPlayerMoving() const { return SmoothedMoveSpeed() > kMovingThreshold; }
    engine::Vector3 SmoothedMoveDirection() const { return smoothedMoveDir_; }
    engine::Vector3 InputMotion() const { return inputMotion_; }
    float GetActualMoveSpeed() const;
    float SpeedIncrease() const;

    void Stop();
    void ToggleMovement(bool value);
    void SetSpeedOffset(float offset) { moveSpeedOffset_ = offset; }
    float GetSpeedOffset() const { return moveSpeedOffset_; }
    void SetDebugSpeedAddition(float addition) { debugMoveSpeedAddition_ = addition; }
    void PlayIdleAnimation();
    // Pushes the player along `direction` for at most `maxKnockbackDistance`, short of what
    // the knockback layers hold, and takes input and combat away for the clip's length.
    void DoKnockback(const engine::Vector3& direction, float maxKnockbackDistance,
                     bool withAnimation);
    // True while a knockback holds input and combat off.
    bool KnockbackLocked() const { return !knockbackRoutine_.Empty(); }

    engine::Event<> OnPlayerStartMoving;
    engine::Event<> OnPlayerStopMoving;

private:
    bool CanProcess() const;
    void Turn();
    void Move();
    void UpdateMoveSpeedMultiplier();
    void OnInputToggle(bool value);
    float CheckKnockbackDistance(const engine::Vector3& direction, float maxDistance) const;
    engine::Routine Push(engine::Vector3 direction, float distance, float timeLimit);

    PlayerBehaviour* ownerPlayer_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IInputService* input_ = nullptr;
    PlayerAnimation* animationPlugin_ = nullptr;
    IPlayerCombatPlugin* combatPlugin_ = nullptr;
    IPlayerEquipmentPlugin* equipmentPlugin_ = nullptr;
    engine::SubscriptionBag subscriptions_;
    engine::RoutineHandle knockbackRoutine_;
    engine::RoutineHandle pushRoutine_;
    engine::Vector3 smoothedMoveDir_;
    engine::Vector3 inputMotion_;
    bool isEnabled_ = true;
    float moveSpeedOffset_ = 0.0F;
    float debugMoveSpeedAddition_ = 0.0F;
    bool wasMovingLastFrame_ = false;
    TransitionCheck locomotionCheck_{"locomotion"};
    TransitionCheck knockbackCheck_{"playerKnockBackAnimation"};
};

}  // namespace game
