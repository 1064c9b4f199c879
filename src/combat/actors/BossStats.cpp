/*
 * Turns a boss's level into maximum health and damage through the facade's calculator. Injection
 * supplies the facade, OnInit the config and the health part; SetLevel then writes the health at
 * once, while GetDamage computes from the stored level on each call.
 */
#include "combat/actors/BossStats.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/ClampedMaxHealth.h"
#include "combat/bosses/IBossFacade.h"
#include "config/balance/BalanceMath.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

void BossStats::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossStats::Construct);
}

void BossStats::Construct(IBossFacade& bossFacade) {
    bossFacade_ = &bossFacade;
}

void BossStats::OnInit(ActorView& actorView) {
    enemyConfig_ = actorView.GetConfig<EnemyConfig2>();
    actorHealth_ = actorView.Get<IActorHealth>();
}

void BossStats::SetLevel(int newLevel) {
    // Stored before the check, so Level reports it even when no health can be set.
    level_ = newLevel;
    if (enemyConfig_ == nullptr || actorHealth_ == nullptr || bossFacade_ == nullptr) {
        return;
    }
    const int health = bossFacade_->Calculator().CalculateBossHealthForDifficulty(
        enemyConfig_->enemyType, newLevel, enemyConfig_->healthMultiplier);
    actorHealth_->SetMaxHealth(ClampedMaxHealth(health, enemyConfig_->enemyType));
}

int BossStats::GetDamage(float multiplier) {
    if (enemyConfig_ == nullptr || bossFacade_ == nullptr) {
        return 0;
    }
    const int damage =
        bossFacade_->Calculator().CalculateDamageForDifficulty(enemyConfig_->enemyType, level_);
    // Rounding comes after the multiplier, and halves go to the even number: 5 at 0.5 gives 2, 7
    // at 0.5 gives 4.
    return balance::RoundHalfEven(static_cast<float>(damage) * multiplier);
}

}  // namespace game
