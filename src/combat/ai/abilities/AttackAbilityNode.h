#pragma once

#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AbilityMovement.h"
#include "config/records/EnemyAbilityConfigs.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IActorStats;
class IDamageFacade;

// One melee swing per run: the clips take turns, and at the clip's "Attack" event every foe
// in the cone in front takes the owner's damage. It succeeds when the clip's length has
// passed; without clips it fails.
class AttackAbilityNode final : public ContinousAbilityNode<AttackEnemyAbilityConfig> {
public:
    static constexpr const char* ATTACK_EVENT = "Attack";

    static void Describe(engine::Schema<AttackAbilityNode>& s) {
        s.Base<ContinousAbilityNode<AttackEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDamageFacade& damageFacade, engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void StartAttack();
    void OnAttack();

    int attackIndex_ = 0;
    AbilityMovement movement_;
    IActorStats* stats_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
