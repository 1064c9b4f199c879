#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "world/INavigationService.h"

// The combat and enemies services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No boss fights yet: kills are not counted.
struct BossFacade final : Placeholder<BossFacade, WithAsyncInit, WithDispose, Serves<IBossFacade>> {
    void IncreaseKillsCount(EnemyType) override {}
};
struct BossTokensService final : Placeholder<BossTokensService> {};
struct BossFightCalculatorService final : Placeholder<BossFightCalculatorService> {};
struct BossRewardsService final : Placeholder<BossRewardsService> {};
struct BossDataProviderService final : Placeholder<BossDataProviderService> {};
struct BossesConfigsService final : Placeholder<BossesConfigsService> {};
using BossFacadeInstaller =
    FeatureInstaller<BossFacade, BossTokensService, BossFightCalculatorService, BossRewardsService,
                     BossDataProviderService, BossesConfigsService>;
struct StatusFacade final : Placeholder<StatusFacade> {};
struct StatusFactory final : Placeholder<StatusFactory> {};
using StatusesInstaller = FeatureInstaller<StatusFacade, StatusFactory>;
// Clamps and delivers; the damage modifiers come with the damage and statuses services.
struct DamageFacade final : Placeholder<DamageFacade, WithAsyncInit, Serves<IDamageFacade>> {
    void ApplyDamage(DamageArgs args) override {
        if (args.damageTarget == nullptr) {
            engine::log::Error("A hit of " + std::to_string(args.damage) +
                               " damage has no target; it is dropped");
            return;
        }
        args.damage = std::clamp(args.damage, 0, kMaxDamage);
        args.damageTarget->TakeDamage(args);
    }
};
struct DamageModifierFactory final : Placeholder<DamageModifierFactory> {};
using DamagingInstaller = FeatureInstaller<DamageFacade, DamageModifierFactory>;
// No enemies spawn yet: nobody dies, no boss is present and none is registered.
struct EnemyFacade final : Placeholder<EnemyFacade, WithAsyncInit, WithDispose,
                                       Serves<IEnemyFacade>, Serves<IEnemyRegistry>>,
                           IEnemyCombatService {
    IEnemyCombatService& Combat() override { return *this; }
    engine::Event<IEnemy&>& OnEnemyDeath() override { return enemyDeath; }
    std::vector<const IEnemy*> GetBossEnemies() override { return {}; }
    std::vector<IDamageable*> Enemies() const override { return {}; }
    engine::Event<IEnemy&> enemyDeath;
};
struct EnemyCombatService final : Placeholder<EnemyCombatService> {};
struct EnemySpawningService final : Placeholder<EnemySpawningService> {};
struct EnemyGuidanceService final : Placeholder<EnemyGuidanceService> {};
struct EnemyUnlockService final : Placeholder<EnemyUnlockService> {};
struct EnemyRegistryService final : Placeholder<EnemyRegistryService> {};
struct EnemyPool final : Placeholder<EnemyPool> {};
using EnemyInstaller =
    FeatureInstaller<EnemyFacade, EnemyCombatService, EnemySpawningService, EnemyGuidanceService,
                     EnemyUnlockService, EnemyRegistryService, EnemyPool>;
struct RicochetService final : Placeholder<RicochetService> {};
struct ActorsService final : Placeholder<ActorsService, WithTick, WithFixedTick> {};

}  // namespace game::pending
