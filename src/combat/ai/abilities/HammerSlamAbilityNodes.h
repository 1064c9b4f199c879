#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Routine.h"

namespace game {

class DamageZoneIndicator;
class IEffectAreaFactory;
class IIndicatorsService;

// The slam's wind-up: a ring one unit ahead grows and creeps after the combat target while
// the boss turns to it; success when the wind-up clip completes, and only then is the boss
// undamageable. Without a target it fails.
class PrepareHammerSlamAbilityNode final : public AbilityNode<HammerSlamEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<engine::Vector3> indicatorPosition;
    engine::behaviour::SharedVariable<engine::Ref<engine::Transform>> targetTransform;

    static void Describe(engine::Schema<PrepareHammerSlamAbilityNode>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Routine WindUp();

    engine::Vector3 ringPosition_;
    DamageZoneIndicator* indicator_ = nullptr;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

// The leap: a ring at the wind-up's spot follows the target for the aiming time and fills
// while the boss glides onto it over the flight clip's length; success when the clip
// completes. Aborted, it gives the boss its damageability back.
class HammerSlamAbilityNode final : public AbilityNode<HammerSlamEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<engine::Vector3> indicatorPosition;
    engine::behaviour::SharedVariable<engine::Ref<engine::Transform>> targetTransform;

    static void Describe(engine::Schema<HammerSlamAbilityNode>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Routine ShowRing();
    float AnimationDuration() const;

    float aimingTimeLeft_ = 0.0F;
    float actorMovementElapsedTime_ = 0.0F;
    engine::Vector3 actorInitialPosition_;
    engine::Vector3 ringPosition_;
    bool ringShown_ = false;
    DamageZoneIndicator* indicator_ = nullptr;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

// The landing: a blast the ring's size where the boss stands, then the landing clip; the boss
// is damageable again when it completes, or when the task is aborted first.
class FinishHammerSlamAbilityNode final : public AbilityNode<HammerSlamEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<FinishHammerSlamAbilityNode>& s) {
        s.Base<AbilityNode<HammerSlamEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory);

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    bool landed_ = false;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
};

}  // namespace game
