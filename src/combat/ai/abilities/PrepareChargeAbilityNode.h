#pragma once

#include <utility>

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/tasks/Task.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageLineIndicator;
class ICombat;
class IDamageable;
class IIndicatorsService;

// The charger locks on to its combat target, shows the line to it and turns towards it for
// the preparation time, then succeeds. Without a target it fails.
class PrepareChargeAbilityNode final : public ContinousAbilityNode<ChargeEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<PrepareChargeAbilityNode>& s) {
        s.Base<ContinousAbilityNode<ChargeEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    engine::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    // Once the line shows: the sound, the clips and the timer.
    void BeginPreparation();

    IDamageable* target_ = nullptr;
    bool preparing_ = false;
    engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> indicator_;
    AbilityMovement movement_;
    ICombat* combat_ = nullptr;
    IIndicatorsService* indicatorsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
