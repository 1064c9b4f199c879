/*
 * Asks the loot service for a boss drop when the actor's death event arrives. Construct gathers
 * the services and the sibling parts, OnEnable subscribes, and OnDeath reads the enemy's
 * configuration and the difficulty current at that moment.
 */
#include "combat/actors/DropBossLootOnDeath.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/bosses/IBossFacade.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/economy/ILootDropService.h"

namespace game {

void DropBossLootOnDeath::Describe(engine::Schema<DropBossLootOnDeath>& s) {
    s.Field("interval", &DropBossLootOnDeath::interval);
}

void DropBossLootOnDeath::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DropBossLootOnDeath::Construct);
}

void DropBossLootOnDeath::Construct(ILootDropService& lootDropService, IBossFacade& bossFacade) {
    lootDropService_ = &lootDropService;
    bossFacade_ = &bossFacade;
    actorHealth_ = GetComponent<IActorHealth>();
    enemy_ = GetComponent<ActorEnemy>();
    // If the part was enabled before injection, actorHealth_ was still null and OnEnable
    // subscribed to nothing, so it is run again here. A disabled part waits for its next enable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void DropBossLootOnDeath::OnEnable() {
    if (actorHealth_ != nullptr) {
        death_ = engine::ScopedSubscription(actorHealth_->OnDeath(),
                                            [this](ActorView*, const DamageArgs&) { OnDeath(); });
    }
}

void DropBossLootOnDeath::OnDeath() {
    // Without a configuration there is neither an enemy type nor a loot table to pass on, so
    // nothing drops.
    const EnemyConfig2* config = enemy_ != nullptr ? enemy_->Config() : nullptr;
    if (config == nullptr) {
        return;
    }
    engine::Vector3 at = transform()->Position();
    at.y += kDropLift;
    lootDropService_
        ->DropBossLoot(config->enemyType, bossFacade_->CurrentBossDifficulty(),
                       config->lootTableConfig.Shared(), at, interval)
        .Forget();
}

}  // namespace game
