#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class IActorSkin;
class IEffectAreaFactory;
class IEnemyFacade;

// The exploder's death: after its own explosive hit the body vanishes and blows up at once,
// after any other death it plays its explode clip first. The blast and a lingering damage
// area are left where it stood and the body goes back to the enemy pool. Until then the dead
// body holds still: its loot, thrown up from inside it, would otherwise carry it off.
class ExplodeAbilityNode final : public AbilityNode<ExplodeEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<ExplodeAbilityNode>& s) {
        s.Base<AbilityNode<ExplodeEnemyAbilityConfig>>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory, IEnemyFacade& enemyFacade);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnd() override;

private:
    void Explode();
    void ShowModel(bool value);

    IActorSkin* actorSkin_ = nullptr;
    engine::Rigidbody* body_ = nullptr;
    // Set while the death holds the body still, with how the body was before.
    bool holdsBody_ = false;
    bool bodyWasKinematic_ = false;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
};

}  // namespace game
