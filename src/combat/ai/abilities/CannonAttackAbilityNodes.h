#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

namespace game {

class DamageArcIndicator;
class IBossShotVfx;
class IDamageFacade;
class IIndicatorsService;

// The cannon's dash: after `dashStartDelay` the boss moves straight at its combat target,
// turning slowly, until it is nearer than `dashDistanceToPlayer` (all three axes). Without a
// target it fails.
class PrepareCannonAttackAbilityNode final : public AbilityNode<CannonAttackEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<engine::Ref<engine::Transform>> targetTransform;

    static void Describe(engine::Schema<PrepareCannonAttackAbilityNode>& s) {
        s.Base<AbilityNode<CannonAttackEnemyAbilityConfig>>();
        s.Field("targetTransform", &PrepareCannonAttackAbilityNode::targetTransform);
    }

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;

private:
    float dashStartDelayTimer_ = 0.0F;
};

// The aim: lasts the preparation clip's length plus the charge time from its own start; once
// the clip is done an arc shows the danger and the boss turns to the target on each fixed
// step by the curve's rate, never past it.
class CannonAttackAbilityNode final : public ContinousAbilityNode<CannonAttackEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<engine::Ref<engine::Transform>> targetTransform;

    static void Describe(engine::Schema<CannonAttackAbilityNode>& s) {
        s.Base<ContinousAbilityNode<CannonAttackEnemyAbilityConfig>>();
        s.Field("targetTransform", &CannonAttackAbilityNode::targetTransform);
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnFixedUpdate() override;
    bool TakesFixedUpdate() const override { return true; }
    void OnEnd() override;

private:
    void StartAiming();

    bool isAttackPreparationDone_ = false;
    float rotationElapsedTime_ = 0.0F;
    engine::Task<DamageArcIndicator*> indicator_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

// The shot: at its start the shot effect plays along the boss's facing and the target is hit
// once when it stands strictly inside the cone and within reach on the ground; success when the
// shot clip completes.
class FinishCannonAttackAbilityNode final : public AbilityNode<CannonAttackEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<engine::Ref<engine::Transform>> targetTransform;

    static void Describe(engine::Schema<FinishCannonAttackAbilityNode>& s) {
        s.Base<AbilityNode<CannonAttackEnemyAbilityConfig>>();
        s.Field("targetTransform", &FinishCannonAttackAbilityNode::targetTransform);
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDamageFacade& damageFacade, IBossShotVfx& shotVfx);

protected:
    void OnStart() override;

private:
    void Hit(IDamageable& target, const engine::Transform& targetTransform);

    IDamageFacade* damageFacade_ = nullptr;
    IBossShotVfx* shotVfx_ = nullptr;
};

}  // namespace game
