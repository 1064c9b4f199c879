#pragma once

#include <vector>

#include "combat/ai/AbilityConditional.h"
#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/behaviour/SharedVariable.h"
#include "engine/tasks/Routine.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageLineIndicator;
class IActorSkin;
class IAINavigation;
class IEffectAreaFactory;
class IIndicatorsService;

// Passes while fewer than `attackAmount` attacks of the cycle were made; when it stops
// passing it starts the next cycle from 0. Without a windmill configuration it fails.
class CanLaunchWindmillAttack final : public AbilityConditional {
public:
    engine::behaviour::SharedVariable<int> attackCount;

    static void Describe(engine::Schema<CanLaunchWindmillAttack>& s) {
        s.Base<AbilityConditional>();
        s.Field("attackCount", &CanLaunchWindmillAttack::attackCount);
    }

protected:
    bool CanExecute() override;

private:
    bool warned_ = false;
};

// The wind-up clip.
class WindmillPrepareAbilityNode final : public AbilityNode<WindmillEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<WindmillPrepareAbilityNode>& s) {
        s.Base<AbilityNode<WindmillEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;

private:
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// For `holdDuration` a fan of line telegraphs, spread evenly over those that have arrived,
// turns from a random angle in a random direction.
class WindmillLoopAbilityNode final : public ContinousAbilityNode<WindmillEnemyAbilityConfig> {
public:
    engine::behaviour::SharedVariable<float> currentAngle;

    static void Describe(engine::Schema<WindmillLoopAbilityNode>& s) {
        s.Base<ContinousAbilityNode<WindmillEnemyAbilityConfig>>();
        s.Field("currentAngle", &WindmillLoopAbilityNode::currentAngle);
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    engine::Routine ShowLines();

    std::vector<DamageLineIndicator*> indicators_;
    int direction_ = 1;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// One attack: at "Attack" a line explosion along every line of the fan, and when the clip
// completes the attack is counted. The cycle's last attack has its own clip and sound.
class WindmillAttackAbilityNode final : public AbilityNode<WindmillEnemyAbilityConfig> {
public:
    static constexpr const char* ATTACK_EVENT = "Attack";

    engine::behaviour::SharedVariable<int> attackCount;
    engine::behaviour::SharedVariable<float> currentAngle;

    static void Describe(engine::Schema<WindmillAttackAbilityNode>& s) {
        s.Base<AbilityNode<WindmillEnemyAbilityConfig>>();
        s.Field("attackCount", &WindmillAttackAbilityNode::attackCount);
        s.Field("currentAngle", &WindmillAttackAbilityNode::currentAngle);
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;

private:
    bool warnedLines_ = false;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// Vanishes, lands on (0, 1, 0) facing 189° and reappears; its walking stays off.
class WindmillTeleportAbilityNode final : public AbilityNode<WindmillEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<WindmillTeleportAbilityNode>& s) {
        s.Base<AbilityNode<WindmillEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Reappear();

    IActorSkin* actorSkin_ = nullptr;
    IAINavigation* navigation_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
