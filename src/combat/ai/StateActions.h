#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/behaviour/Task.h"

namespace game {

class ActorStunnable;
class EnemyConfig2;
class IActorAnimation;
class IAggresiveLocomotion;
class IActorHealth;
class IActorMovement;
class IAINavigation;

// Small actions that set one thing on the enemy and succeed.

// The running speed while isRunning, else the configuration's combat speed.
class SetCombatSpeedNode final : public engine::behaviour::Action {
public:
    engine::behaviour::SharedVariable<bool> isRunning;

    static void Describe(engine::Schema<SetCombatSpeedNode>& s) {
        s.Base<Action>();
        s.Field("isRunning", &SetCombatSpeedNode::isRunning);
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    const EnemyConfig2* config_ = nullptr;
    IActorMovement* actorMovement_ = nullptr;
};

// Marks the enemy running and gives its combat cycle the running clip: the second clip and
// speed of the configuration's running transition replace the cycle's second ones.
class SetRunMovementNode final : public engine::behaviour::Action {
public:
    static constexpr const char* kTooFewClips = "Not enough animations in transitions";

    engine::behaviour::SharedVariable<bool> isRunning;

    static void Describe(engine::Schema<SetRunMovementNode>& s) {
        s.Base<Action>();
        s.Field("isRunning", &SetRunMovementNode::isRunning);
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    const EnemyConfig2* config_ = nullptr;
    IAggresiveLocomotion* locomotion_ = nullptr;
};

class SetDamageable final : public engine::behaviour::Action {
public:
    bool damageable = false;

    static void Describe(engine::Schema<SetDamageable>& s) {
        s.Base<Action>();
        s.Field("damageable", &SetDamageable::damageable);
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    IActorHealth* actorHealth_ = nullptr;
};

class EnableNavigation final : public engine::behaviour::Action {
public:
    bool enable = false;

    static void Describe(engine::Schema<EnableNavigation>& s) {
        s.Base<Action>();
        s.Field("enable", &EnableNavigation::enable);
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    IAINavigation* navigation_ = nullptr;
};

// Plays a clip once and succeeds without waiting for it.
class PlaySingleAnimationNode final : public engine::behaviour::Action {
public:
    engine::ClipTransition clip;

    static void Describe(engine::Schema<PlaySingleAnimationNode>& s) {
        s.Base<Action>();
        s.Field("clip", &PlaySingleAnimationNode::clip);
    }

protected:
    void OnStart() override;
};

// Stuns for stunDuration and runs while stunned. Without a stunnable part it logs at awake
// and succeeds at once.
class StunNode final : public engine::behaviour::Action {
public:
    engine::behaviour::SharedVariable<float> stunDuration;

    static void Describe(engine::Schema<StunNode>& s) {
        s.Base<Action>();
        s.Field("stunDuration", &StunNode::stunDuration);
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ActorStunnable* stunnable_ = nullptr;
};

}  // namespace game
