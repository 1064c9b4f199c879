/*
 * Implements three boss interfaces in one object whose operations throw std::logic_error until a
 * derived double overrides them. Only Calculator and Rewards answer here: they return the object
 * itself, so a call that goes through the facade reaches the same overrides as a direct call. A
 * test therefore derives from the class, overrides the few operations it needs and passes the
 * object wherever one of the interfaces is wanted.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossRewardsService.h"

namespace test_support {

// The boss facade, calculator and rewards in one double: every operation a test does not
// override fails loudly, so a double answers only what its test expects to be asked.
class UnaskedBosses : public game::IBossFacade,
                      public game::IBossFightCalculatorService,
                      public game::IBossRewardsService {
public:
    using EnemyType = game::EnemyType;
    using ItemPacks = std::vector<std::shared_ptr<const game::ItemPack>>;

    // Tokens, DataProvider and Configs throw because this class does not implement the interfaces
    // they return. A test that needs one overrides the accessor to return its own double.
    game::IBossTokensService& Tokens() override { throw Unasked(); }
    // Converts the object to its calculator base, so no second double has to be kept in step.
    game::IBossFightCalculatorService& Calculator() override { return *this; }
    game::IBossRewardsService& Rewards() override { return *this; }
    game::IBossDataProviderService& DataProvider() override { throw Unasked(); }
    game::IBossesConfigsService& Configs() override { throw Unasked(); }
    void StartBossFightLoad() override { throw Unasked(); }
    // The functions that return a task are not coroutines, so the exception leaves the call itself
    // and is not stored in a task to be found later.
    engine::Task<bool> IsZoneHasBoss(game::ExpeditionZoneName) override { throw Unasked(); }
    void IncreaseKillsCount(EnemyType) override { throw Unasked(); }
    int GetKillsCount(EnemyType) override { throw Unasked(); }
    int GetAvailableDifficultyForCP(int, const game::BossLevelConfig&) override { throw Unasked(); }
    EnemyType CurrentBossType() const override { throw Unasked(); }
    int CurrentBossDifficulty() const override { throw Unasked(); }

    // No neutral number is returned from the calculations, since a zero could pass unnoticed into
    // a result under test.
    int CalculateBaseHealthForDifficulty(EnemyType, int) override { throw Unasked(); }
    int CalculateDamageForDifficulty(EnemyType, int) override { throw Unasked(); }
    int CalculateCombatPowerForDifficulty(EnemyType, int) override { throw Unasked(); }
    int CalculateItemFindBonusForDifficulty(EnemyType, int) override { throw Unasked(); }
    int CalculateGuaranteedCoinsAmount(EnemyType, int) override { throw Unasked(); }
    const game::BossesBalance& Balance() override { throw Unasked(); }
    int CalculateBossHealthForDifficulty(EnemyType, int, float) override { throw Unasked(); }
    int CalculateFinalItemFindForDifficulty(EnemyType, int) override { throw Unasked(); }
    int CalculateBaseItemFind(EnemyType) override { throw Unasked(); }

    engine::Task<std::shared_ptr<const game::ItemPack>> GetRandomAvailableLimitedReward(
        EnemyType, int) override {
        throw Unasked();
    }
    void MarkLimitedRewardAsTaken(EnemyType, const game::ItemPack&) override { throw Unasked(); }
    engine::Task<ItemPacks> GetAllRewards(EnemyType, int, engine::CancellationToken) override {
        throw Unasked();
    }
    const game::GrantedLimitedRewards* GetGrantedRewards(EnemyType) override { throw Unasked(); }
    int GetRewardGrantedCount(const game::ItemPack&, EnemyType) override { throw Unasked(); }
    // There are two overloads of this name. A derived double that overrides one hides the other
    // for calls made on the derived type, while calls through the interface still reach both.
    engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType, int,
                                                  engine::CancellationToken) override {
        throw Unasked();
    }
    engine::Task<bool> IsAllLimitedRewardsGranted(EnemyType, engine::CancellationToken) override {
        throw Unasked();
    }
    engine::Task<std::shared_ptr<const game::BossLevelConfig>> GetLastNotCompletedBoss(
        engine::CancellationToken) override {
        throw Unasked();
    }

private:
    // Returns the exception for the caller to throw, so a function with a result needs no return
    // statement after it. It is private, so derived doubles cannot use it.
    static std::logic_error Unasked() { return std::logic_error("a boss operation not expected"); }
};

}  // namespace test_support
