/*
 * Connects one enemy to the enemy services. Injection gathers the configuration and sibling parts
 * from the view and subscribes to the health's death event; enabling and disabling then list and
 * unlist the enemy with the facade and may start or stop its behaviour tree. A death unlists it,
 * hands it to the facade's combat side and switches off navigation and outline. Queries about
 * life, team and type read the gathered pointers and fall back to fixed answers where one is null.
 */
#include "combat/actors/ActorEnemy.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/Boss.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/ICombat.h"
#include "combat/ai/InjectIntoAIBehavior.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/records/EnemyConfigs.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "player/behaviour/IActorAnimation.h"

namespace game {

void ActorEnemy::Describe(engine::Schema<ActorEnemy>& s) {
    s.Field("autoEnableBehavior", &ActorEnemy::autoEnableBehavior);
}

void ActorEnemy::InjectFrom(engine::IInstantiator& instantiator) {
    // The base call has to come first: it injects the view that Construct then asks for the
    // configuration and parts.
    ActorComponent::InjectFrom(instantiator);
    instantiator_ = &instantiator;
    instantiator.InjectMethod(*this, &ActorEnemy::Construct);
}

void ActorEnemy::Construct(IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
    ActorView* view = GetComponent<ActorView>();
    if (view == nullptr) {
        return;
    }
    config_ = view->GetConfig<EnemyConfig2>();
    health_ = view->Get<IActorHealth>();
    stats_ = view->Get<IActorStats>();
    // The movement, combat, look and animation parts come with their own features; an enemy
    // without them still lives, counts and dies.
    view->TryGet(navigation_);
    view->TryGet(skin_);
    view->TryGet(combat_);
    view->TryGet(animations_);
    behaviorTree_ = GetComponent<engine::behaviour::BehaviourTreeComponent>();
    if (health_ != nullptr) {
        death_ = engine::ScopedSubscription(health_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { OnDeath(); });
    }
}

IDamageable* ActorEnemy::Damageable() const {
    return health_;
}

int ActorEnemy::CurrentHealth() const {
    // Without a health part the enemy reports 0 health, not alive, not invincible and team Enemy,
    // so callers need no null check of their own.
    return health_ != nullptr ? health_->CurrentHealth() : 0;
}

bool ActorEnemy::Alive() const {
    return health_ != nullptr && health_->Alive();
}

bool ActorEnemy::Invincible() const {
    return health_ != nullptr && health_->Invincible();
}

game::Team ActorEnemy::Team() const {
    return health_ != nullptr ? health_->Team() : game::Team::Enemy;
}

bool ActorEnemy::IsBoss() const {
    return GetComponent<Boss>() != nullptr;
}

EnemyType ActorEnemy::Type() const {
    return config_ != nullptr ? config_->enemyType : EnemyType{};
}

void ActorEnemy::SetDamageable(bool value) {
    if (health_ != nullptr) {
        health_->SetDamageable(value);
    }
}

void ActorEnemy::SetBehaviourTree(engine::AssetRef<engine::behaviour::BehaviourTree> tree) {
    if (behaviorTree_ == nullptr || instantiator_ == nullptr) {
        engine::log::Error("[ActorEnemy] " + gameObject()->Name() +
                           " has no behaviour tree component to take a tree");
        return;
    }
    behaviorTree_->DisableBehaviour();
    // The order matters: the tree is exchanged while stopped, injection follows because it is
    // meant for the new tree's tasks, and enabling comes last so that no task starts without its
    // services. The tree is enabled here whatever autoEnableBehavior says.
    behaviorTree_->SetBehaviour(std::move(tree));
    InjectIntoAIBehavior::ForceInject(*behaviorTree_, *instantiator_);
    behaviorTree_->EnableBehaviour();
}

void ActorEnemy::Start() {
    if (autoEnableBehavior && behaviorTree_ != nullptr) {
        behaviorTree_->EnableBehaviour();
    }
}

void ActorEnemy::OnEnable() {
    // The facade is null until injection has run, so an enemy gets listed here only if it is
    // injected before it is enabled.
    if (enemyFacade_ != nullptr) {
        enemyFacade_->Register(*this);
    }
}

void ActorEnemy::OnDisable() {
    // With autoEnableBehavior cleared, the tree is left as it is, since whoever started it also
    // decides when it stops.
    if (autoEnableBehavior && behaviorTree_ != nullptr) {
        behaviorTree_->DisableBehaviour();
    }
    if (enemyFacade_ != nullptr) {
        enemyFacade_->Unregister(*this);
    }
}

void ActorEnemy::Unsubscribe() {
    death_.Reset();
}

void ActorEnemy::OnDeath() {
    if (enemyFacade_ == nullptr) {
        return;
    }
    // Unlisted before the death is handled, so the handler already finds the facade without this
    // enemy. Disabling the dead enemy later calls Unregister a second time, which the facade has
    // to accept.
    enemyFacade_->Unregister(*this);
    enemyFacade_->Combat().HandleEnemyDeath(*this);
    if (navigation_ != nullptr) {
        navigation_->SetActorEnabled(false);
    }
    if (skin_ != nullptr) {
        skin_->ToggleSilluette(false);
    }
}

}  // namespace game
