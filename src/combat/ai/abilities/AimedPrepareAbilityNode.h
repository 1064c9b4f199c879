#pragma once

#include "combat/ai/AbilityNode.h"
#include "engine/tasks/Routine.h"

namespace game {

class IAINavigation;
class IDamageable;
class IIndicatorsService;

// The aim before a throw: the enemy stops, shows the line to its combat target for
// `PrepareTime`, plays the prepare clip into its loop and turns after the target meanwhile;
// success once that time has run. Without a target it fails, logged. At the end the path
// following and the default walk cycle come back.
template <typename TConfig>
class AimedPrepareAbilityNode : public ContinousAbilityNode<TConfig> {
public:
    static void Describe(engine::Schema<AimedPrepareAbilityNode>& s) {
        s.template Base<ContinousAbilityNode<TConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService);

protected:
    // `abilityKind` names the ability in logs ("Hook"); the turn follows the target at
    // `turnDegreesPerSecond`.
    AimedPrepareAbilityNode(const char* abilityKind, float turnDegreesPerSecond)
        : abilityKind_(abilityKind), turnDegreesPerSecond_(turnDegreesPerSecond) {}

    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    virtual float PrepareTime(const TConfig& config) const { return config.preparationDuration; }
    virtual void StopWalking(IAINavigation& navigation);

private:
    engine::Routine Prepare(float totalTime);

    const char* abilityKind_;
    float turnDegreesPerSecond_;
    IDamageable* target_ = nullptr;
    engine::RoutineHandle routine_;
    IIndicatorsService* indicatorsService_ = nullptr;
};

}  // namespace game
