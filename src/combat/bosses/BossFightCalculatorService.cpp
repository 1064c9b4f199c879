/*
 * Derives boss figures from the remote balance: health and damage are base values scaled by
 * difficulty, combat power is built from both, and the item-find bonus, final item find and
 * guaranteed coins follow from it in turn. Each step calls the one before, so a change to the
 * scaling moves the later figures too. A boss without base stats yields 0 for health and damage
 * instead of failing.
 */
#include "combat/bosses/BossFightCalculatorService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/BalanceMath.h"
#include "config/balance/BossesBalance.h"
#include "config/records/EnemyConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

namespace {

// The error text in NextDifficultyMultiplier spells out 1.25, so both must change together.
constexpr float kFallbackMultiplier = 1.25f;

}  // namespace

const BossesBalance& BossFightCalculatorService::Balance() {
    return configsService_.RemoteGameConfig().bossesBalance;
}

const BaseBossStats* BossFightCalculatorService::GetBaseBossStats(EnemyType bossType) {
    return balance::FindFirst(Balance().baseBossStats, bossType,
                              [](const BaseBossStats& stats) { return stats.enemyType; });
}

float BossFightCalculatorService::NextDifficultyMultiplier() {
    const float multiplier = Balance().nextDifficultyMultiplier;
    // The isfinite test is needed because NaN and positive infinity would both pass the comparison
    // with 0.
    if (!std::isfinite(multiplier) || multiplier <= 0.0f) {
        engine::log::Error("[Bosses] nextDifficultyMultiplier " + std::to_string(multiplier) +
                           " is not a positive number; 1.25 is used");
        return kFallbackMultiplier;
    }
    return multiplier;
}

int BossFightCalculatorService::ScaleForDifficulty(EnemyType bossType, int difficulty,
                                                   int BaseBossStats::*value) {
    const BaseBossStats* stats = GetBaseBossStats(bossType);
    if (stats == nullptr) {
        engine::log::Error("Boss stats for " + EnumText(bossType) + " not found");
        return 0;
    }
    // Returned without going through float, which cannot hold every int above 16777216 exactly.
    if (difficulty == 1) {
        return stats->*value;
    }
    const float multiplier = NextDifficultyMultiplier();
    auto scaled = static_cast<float>(stats->*value);
    // With a multiplier of 1.25, a base of 800 at difficulty 3 becomes 1000 and then 1250. The
    // loop ends early once the value overflows to infinity, and a difficulty below 1 leaves the
    // base value unscaled.
    for (int level = 1; level < difficulty && std::isfinite(scaled); ++level) {
        scaled *= multiplier;
    }
    return balance::RoundHalfEven(scaled);
}

int BossFightCalculatorService::CalculateBaseHealthForDifficulty(EnemyType bossType,
                                                                 int difficulty) {
    return ScaleForDifficulty(bossType, difficulty, &BaseBossStats::baseHealth);
}

int BossFightCalculatorService::CalculateDamageForDifficulty(EnemyType bossType, int difficulty) {
    return ScaleForDifficulty(bossType, difficulty, &BaseBossStats::baseDamage);
}

int BossFightCalculatorService::CalculateBossHealthForDifficulty(EnemyType bossType, int difficulty,
                                                                 float healthMultiplier) {
    const auto health = static_cast<float>(CalculateBaseHealthForDifficulty(bossType, difficulty));
    // The scaled health is already rounded when healthMultiplier applies: with a difficulty
    // multiplier of 1.25, a base of 801 at difficulty 2 is 1001.25, rounded to 1001, and a
    // healthMultiplier of 4 gives 4004, not 4005.
    return balance::RoundHalfEven(health * healthMultiplier);
}

int BossFightCalculatorService::CalculateCombatPowerForDifficulty(EnemyType bossType,
                                                                  int difficulty) {
    const std::int64_t damage = CalculateDamageForDifficulty(bossType, difficulty);
    const std::int64_t health = CalculateBaseHealthForDifficulty(bossType, difficulty);
    // Summed in 64 bits because four times the health can exceed int before it is saturated.
    // Damage 50 and health 200 give 100 + 800 = 900.
    return balance::SaturateToInt(2 * damage + 4 * health);
}

int BossFightCalculatorService::CalculateItemFindBonusForDifficulty(EnemyType bossType,
                                                                    int difficulty) {
    const auto combatPower =
        static_cast<float>(CalculateCombatPowerForDifficulty(bossType, difficulty));
    // A negative power would make sqrt return NaN, so it is raised to 0 first. A power of 900
    // gives a bonus of 30.
    return balance::RoundHalfEven(std::sqrt(std::fmax(combatPower, 0.0f)));
}

int BossFightCalculatorService::CalculateBaseItemFind(EnemyType bossType) {
    const BaseBossStats* stats = GetBaseBossStats(bossType);
    return stats == nullptr ? 0 : stats->baseItemFind;
}

int BossFightCalculatorService::CalculateFinalItemFindForDifficulty(EnemyType bossType,
                                                                    int difficulty) {
    const float playerItemFind = playerCore_.Stats().GetTotalItemFind();
    // Truncated toward zero; the clamp keeps the conversion defined for any float.
    const std::int64_t truncated =
        std::isfinite(playerItemFind)
            ? static_cast<std::int64_t>(std::trunc(std::clamp(playerItemFind, -2.0e9f, 2.0e9f)))
            : 0;
    const std::int64_t bonus = CalculateItemFindBonusForDifficulty(bossType, difficulty);
    // With a bonus of 30, a player item find of 12.7 and a base of 5 the result is 30 + 12 + 5 =
    // 47.
    return balance::SaturateToInt(bonus + truncated + CalculateBaseItemFind(bossType));
}

int BossFightCalculatorService::CalculateGuaranteedCoinsAmount(EnemyType bossType, int difficulty) {
    const auto itemFind =
        static_cast<float>(CalculateFinalItemFindForDifficulty(bossType, difficulty));
    return configsService_.RemoteGameConfig().expeditionBalance.GetCoinDrop(itemFind);
}

}  // namespace game
