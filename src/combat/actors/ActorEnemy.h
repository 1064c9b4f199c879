#pragma once

#include "combat/actors/ActorComponent.h"
#include "combat/enemies/IEnemy.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/Team.h"

namespace engine::behaviour {
class BehaviourTree;
class BehaviourTreeComponent;
}  // namespace engine::behaviour

namespace game {

class EnemyConfig2;
class IActorAnimation;
class IActorHealth;
class IActorSkin;
class IActorStats;
class IAINavigation;
class ICombat;
class IDamageable;
class IEnemyFacade;

// An enemy's face towards the enemy services: its configuration and main parts in one step,
// listed with the enemy facade while active, and the death reaction the services see
// (unregistered, announced once, navigation and outline off).
class ActorEnemy final : public ActorComponent, public IEnemy {
public:
    // Staging sequences clear it and start the tree themselves.
    bool autoEnableBehavior = true;

    static void Describe(engine::Schema<ActorEnemy>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade);

    const EnemyConfig2* Config() const { return config_; }
    IDamageable* Damageable() const;
    IActorHealth* Health() const { return health_; }
    IAINavigation* Navigation() const { return navigation_; }
    ICombat* Combat() const { return combat_; }
    IActorAnimation* Animations() const { return animations_; }
    IActorSkin* Skin() const { return skin_; }
    IActorStats* Stats() const { return stats_; }

    int CurrentHealth() const;
    bool Alive() const override;
    bool Invincible() const;
    game::Team Team() const;
    bool IsBoss() const override;
    EnemyType Type() const override;
    bool AutoEnableBehavior() const { return autoEnableBehavior; }
    void SetDamageable(bool value);
    // Stops the tree, gives it the asset, hands the services to the new tasks and starts it.
    void SetBehaviourTree(engine::AssetRef<engine::behaviour::BehaviourTree> tree);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe() override;

private:
    void OnDeath();

    IEnemyFacade* enemyFacade_ = nullptr;
    engine::IInstantiator* instantiator_ = nullptr;
    const EnemyConfig2* config_ = nullptr;
    IActorHealth* health_ = nullptr;
    IAINavigation* navigation_ = nullptr;
    ICombat* combat_ = nullptr;
    IActorAnimation* animations_ = nullptr;
    IActorSkin* skin_ = nullptr;
    IActorStats* stats_ = nullptr;
    engine::behaviour::BehaviourTreeComponent* behaviorTree_ = nullptr;
    engine::ScopedSubscription death_;
};

}  // namespace game
