#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"

namespace game {

class IDamageable;
class IDamageFacade;
class IIndicatorsService;
class MachineGun;

// The spray's telegraph: a line to the combat target lasting the prepare and ready clips
// while the gunner turns to it at 250°/s; success when the prepare clip completes. Without a
// target it fails.
class SpreadfirePrepareAbilityNode final : public AbilityNode<SpreadfireEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SpreadfirePrepareAbilityNode>& s) {
        s.Base<AbilityNode<SpreadfireEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    IDamageable* target_ = nullptr;
    IIndicatorsService* indicatorsService_ = nullptr;
};

// Raising the gun: success when the ready clip completes.
class SpreadfireReadyAbilityNode final : public AbilityNode<SpreadfireEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SpreadfireReadyAbilityNode>& s) {
        s.Base<AbilityNode<SpreadfireEnemyAbilityConfig>>();
    }

protected:
    void OnStart() override;
};

// Fires for `shootDuration` with the gun's effect and sound on: every `bulletPerSecond`
// seconds one test hits the target when it stands inside the cone (strictly under half the
// spread) and within `distance` on the ground; the gunner turns after it meanwhile.
class SpreadfireAbilityNode final : public ContinousAbilityNode<SpreadfireEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SpreadfireAbilityNode>& s) {
        s.Base<ContinousAbilityNode<SpreadfireEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDamageFacade& damageFacade);

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    void HitTest();
    void TurnToTarget();

    float timelapsed_ = 0.0F;
    bool warnedInterval_ = false;
    MachineGun* machineGun_ = nullptr;
    IDamageable* target_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
};

// Lowering the gun: success when the end clip completes.
class SpreadfireEndAbilityNode final : public AbilityNode<SpreadfireEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SpreadfireEndAbilityNode>& s) {
        s.Base<AbilityNode<SpreadfireEnemyAbilityConfig>>();
    }

protected:
    void OnStart() override;
};

}  // namespace game
