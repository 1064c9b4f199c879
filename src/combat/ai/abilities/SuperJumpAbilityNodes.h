#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/tasks/Routine.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageZoneIndicator;
class IEffectAreaFactory;
class IIndicatorsService;

// The take-off clip; only when it completes is the boss undamageable.
class StartSuperJumpAbilityNode final : public AbilityNode<SuperJumpEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<StartSuperJumpAbilityNode>& s) {
        s.Base<AbilityNode<SuperJumpEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// Out of sight for `jumpDuration` once its ring has arrived: the model hidden, the boss and
// its ring gliding after the player. Aborted, it makes the boss damageable again.
class SuperJumpAbilityNode final : public ContinousAbilityNode<SuperJumpEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<SuperJumpAbilityNode>& s) {
        s.Base<ContinousAbilityNode<SuperJumpEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicators);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Routine Rise();
    void ShowModel(bool value) const;

    DamageZoneIndicator* indicator_ = nullptr;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

// The landing ring fills, after `landingDelay` the landing clip plays, and at "Land" the
// blast hits one unit ahead of the boss and the boss is damageable again (also when the task
// is aborted first). Success when the clip completes.
class FinishSuperJumpAbilityNode final : public AbilityNode<SuperJumpEnemyAbilityConfig> {
public:
    static constexpr const char* LAND_EVENT = "Land";

    static void Describe(engine::Schema<FinishSuperJumpAbilityNode>& s) {
        s.Base<AbilityNode<SuperJumpEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, IEffectAreaFactory& effectAreaFactory,
                   engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    engine::Routine Land();
    void Hit();

    bool landed_ = false;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
