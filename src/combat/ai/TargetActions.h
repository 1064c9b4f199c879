#pragma once

#include "combat/ai/SharedTypes.h"
#include "engine/behaviour/Task.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class AggressiveCharacterConfig;
class IActorAnimation;
class IActorHealth;
class IAlertService;
class ICombat;
class IDamageable;
class Knockback;

// Notices the target and wakes the enemies within 12 m of this one, once; fails without a
// target.
class NotifyNode final : public engine::behaviour::Action, public engine::IInjectable {
public:
    static constexpr float kAlertRange = 12.0F;

    static void Describe(engine::Schema<NotifyNode>& s) { s.Base<Action>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAlertService& alertService) { alertService_ = &alertService; }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
    IAlertService* alertService_ = nullptr;
};

// Notices the target unless it stands more than 1 m above or below; fails without a target.
class EncounterNotifyNode final : public engine::behaviour::Action {
public:
    static constexpr float kHeightThreshold = 1.0F;

    static void Describe(engine::Schema<EncounterNotifyNode>& s) { s.Base<Action>(); }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    ICombat* combat_ = nullptr;
};

// Keeps the combat target the first damageable of the teams within the configuration's aggro
// range, clearing it when none is; runs until the enemy dies, then fails.
class TargetScannerNode final : public engine::behaviour::Action {
public:
    SharedTeam teams;

    static void Describe(engine::Schema<TargetScannerNode>& s) {
        s.Base<Action>();
        s.Field("teams", &TargetScannerNode::teams);
    }

protected:
    void OnAwake() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    IDamageable* TryGetTargetInRange() const;

    IActorHealth* actorHealth_ = nullptr;
    ICombat* combat_ = nullptr;
    const AggressiveCharacterConfig* config_ = nullptr;
};

// Turns to the blow, plays the knockback clip and clears the knocked flag once the clip's
// length has passed; runs while knocked. The wait outlives the task, and a start during it
// replays nothing.
class KnockbackNode final : public engine::behaviour::Action {
public:
    SharedClipTransition knockbackAnimation;

    static void Describe(engine::Schema<KnockbackNode>& s) {
        s.Base<Action>();
        s.Field("knockbackAnimation", &KnockbackNode::knockbackAnimation);
    }

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    engine::Routine ClearAfter(float seconds);

    IActorAnimation* actorAnimation_ = nullptr;
    Knockback* knockback_ = nullptr;
    IActorHealth* health_ = nullptr;
    engine::RoutineHandle coroutine_;
};

}  // namespace game
