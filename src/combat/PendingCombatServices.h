#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/core/Log.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "world/INavigationService.h"

// The combat and enemies services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No boss fight is ever started: nothing is computed.
struct BossFightCalculatorService final
    : Placeholder<BossFightCalculatorService, Serves<IBossFightCalculatorService>> {
    int CalculateBaseHealthForDifficulty(EnemyType, int) override { return 0; }
    int CalculateDamageForDifficulty(EnemyType, int) override { return 0; }
    int CalculateBossHealthForDifficulty(EnemyType, int, float) override { return 0; }
};
// No boss fights yet: no boss is selected and kills are not counted.
struct BossFacade final : Placeholder<BossFacade, WithAsyncInit, WithDispose, Serves<IBossFacade>> {
    using Deps = engine::Deps<IBossFightCalculatorService>;
    explicit BossFacade(IBossFightCalculatorService& calculator) : calculator_(calculator) {}
    IBossFightCalculatorService& Calculator() override { return calculator_; }
    void IncreaseKillsCount(EnemyType) override {}
    EnemyType CurrentBossType() const override { return EnemyType{}; }
    int CurrentBossDifficulty() const override { return 0; }

private:
    IBossFightCalculatorService& calculator_;
};
struct BossTokensService final : Placeholder<BossTokensService> {};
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
// No enemies spawn yet and no rule unlocks a kind.
struct EnemySpawningService final
    : Placeholder<EnemySpawningService, Serves<IEnemySpawningService>> {};
struct EnemyUnlockService final : Placeholder<EnemyUnlockService, Serves<IEnemyUnlockService>> {
    void Initialize() override {}
    void Dispose() override {}
};
struct RicochetService final : Placeholder<RicochetService> {};

}  // namespace game::pending
