#pragma once

#include <memory>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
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
    int CalculateGuaranteedCoinsAmount(EnemyType, int) override { return 0; }
};
// No boss fights yet: no boss is selected and kills are not counted.
struct BossFacade final : Placeholder<BossFacade, WithAsyncInit, WithDispose, Serves<IBossFacade>> {
    using Deps = engine::Deps<IBossFightCalculatorService, IBossRewardsService>;
    BossFacade(IBossFightCalculatorService& calculator, IBossRewardsService& rewards)
        : calculator_(calculator), rewards_(rewards) {}
    IBossFightCalculatorService& Calculator() override { return calculator_; }
    IBossRewardsService& Rewards() override { return rewards_; }
    void IncreaseKillsCount(EnemyType) override {}
    EnemyType CurrentBossType() const override { return EnemyType{}; }
    int CurrentBossDifficulty() const override { return 0; }

private:
    IBossFightCalculatorService& calculator_;
    IBossRewardsService& rewards_;
};
struct BossTokensService final : Placeholder<BossTokensService> {};
// No limited rewards until the boss rewards land.
struct BossRewardsService final : Placeholder<BossRewardsService, Serves<IBossRewardsService>> {
    engine::Task<std::shared_ptr<const ItemPack>> GetRandomAvailableLimitedReward(EnemyType,
                                                                                  int) override {
        return engine::Task<std::shared_ptr<const ItemPack>>::FromResult(nullptr);
    }
    void MarkLimitedRewardAsTaken(EnemyType, const ItemPack&) override {}
};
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

// No spawning yet: the zones facade's tracker counts nothing and caps no kind.
struct EnemyExpeditionTrackerFactory final
    : Placeholder<EnemyExpeditionTrackerFactory, Serves<IEnemyExpeditionTrackerFactory>> {
    struct Tracker final : IEnemyExpeditionTrackerService {
        void FilterAvailableEnemies(EnemyType&) override {}
        void RegisterEnemyType(EnemyType) override {}
    };
    std::unique_ptr<IEnemyExpeditionTrackerService> Create(IZonesQueries&) override {
        return std::make_unique<Tracker>();
    }
};

}  // namespace game::pending
