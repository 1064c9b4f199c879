#pragma once

#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "foundation/binding/Placeholders.h"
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
// No enemies spawn yet and no rule unlocks a kind.
struct EnemySpawningService final
    : Placeholder<EnemySpawningService, Serves<IEnemySpawningService>> {};
struct EnemyUnlockService final : Placeholder<EnemyUnlockService, Serves<IEnemyUnlockService>> {
    void Initialize() override {}
    void Dispose() override {}
};
struct EnemyPool final : Placeholder<EnemyPool, Serves<IEnemyPool>> {};

}  // namespace game::pending
