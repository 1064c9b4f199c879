/*
 * Works out an enemy's maximum health and attack damage from one of three sources, chosen afresh
 * on each call from the map type and the zone state. Construct supplies the services and OnInit
 * the configuration and health part, and both must have run before SetLevel can push a maximum
 * into the health part. The level kept there also feeds the ordinary damage formula.
 */
#include "combat/actors/EnemyStats.h"

#include "combat/actors/ActorView.h"
#include "combat/actors/ClampedMaxHealth.h"
#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/nests/IZombieNestEnemyCalculator.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

void EnemyStats::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnemyStats::Construct);
}

void EnemyStats::Construct(IConfigsService& configsService, IZonesQueries& zones,
                           IBossFacade& bossFacade, MapTypeProvider& mapTypeProvider,
                           IZombieNestEnemyCalculator& nestCalculator,
                           IZombieNestsLevelsService& nestLevels) {
    configsService_ = &configsService;
    zones_ = &zones;
    bossFacade_ = &bossFacade;
    mapTypeProvider_ = &mapTypeProvider;
    nestCalculator_ = &nestCalculator;
    nestLevels_ = &nestLevels;
}

void EnemyStats::OnInit(ActorView& actorView) {
    enemyConfig_ = actorView.GetConfig<EnemyConfig2>();
    actorHealth_ = actorView.Get<IActorHealth>();
}

bool EnemyStats::InNests() const {
    return mapTypeProvider_->MapType() == MapType::ZombieNest;
}

// The nest check comes first, so on a nest map the boss branch is not reached. Boss health depends
// on type and difficulty and ignores the level; SetLevel has checked enemyConfig_ before the last
// branch reads it.
float EnemyStats::BaseHealth(int level) {
    if (InNests()) {
        return static_cast<float>(engine::Mathf::SaturateToInt32(
            static_cast<double>(nestCalculator_->CalculateHp(level))));
    }
    if (zones_->IsBossFight()) {
        return static_cast<float>(bossFacade_->Calculator().CalculateBaseHealthForDifficulty(
            bossFacade_->CurrentBossType(), bossFacade_->CurrentBossDifficulty()));
    }
    return static_cast<float>(configsService_->RemoteGameConfig().combatBalance.GetEnemyHealth(
        enemyConfig_->healthMultiplier, level));
}

void EnemyStats::SetLevel(int newLevel) {
    // Stored ahead of the check, so Level() and the damage formula follow the new level even when
    // no health can be set.
    level_ = newLevel;
    if (enemyConfig_ == nullptr || actorHealth_ == nullptr || configsService_ == nullptr) {
        return;
    }
    const float multiplier =
        configsService_->RemoteGameConfig().combatBalance.globalEnemyHealthMultiplier;
    // Scaled first, then rounded, then clamped for the enemy's type: a base of 45 with a
    // multiplier of 0.5 gives 22.5, which rounds to the even 22 before the clamp.
    maxHealth_ = ClampedMaxHealth(balance::RoundHalfEven(BaseHealth(newLevel) * multiplier),
                                  enemyConfig_->enemyType);
    actorHealth_->SetMaxHealth(maxHealth_);
}

int EnemyStats::GetDamage(float multiplier) {
    // Construct sets all the services together, so this one pointer tells whether the others may
    // be used below.
    if (configsService_ == nullptr) {
        return 0;
    }
    // Nest damage follows the last uncompleted nest level, not level_, and leaves the ability's
    // multiplier out.
    if (InNests()) {
        return engine::Mathf::SaturateToInt32(static_cast<double>(
            nestCalculator_->CalculateDamage(nestLevels_->GetLastUncompletedLevelNumber())));
    }
    if (zones_->IsBossFight()) {
        const int damage = bossFacade_->Calculator().CalculateDamageForDifficulty(
            bossFacade_->CurrentBossType(), bossFacade_->CurrentBossDifficulty());
        // A boss damage of 40 with a multiplier of 1.5 gives 60; level_ plays no part.
        return balance::RoundHalfEven(static_cast<float>(damage) * multiplier);
    }
    return balance::RoundHalfEven(
        configsService_->RemoteGameConfig().combatBalance.GetEnemyDamage(multiplier, level_));
}

}  // namespace game
