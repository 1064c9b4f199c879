/*
 * Declares the calculator that turns a boss type and a difficulty into health, damage, combat
 * power, item find and coins. It stores no results, just references to the configuration and
 * player services, so each answer reflects what those return at the time of the call. Difficulty
 * counts from 1, where the base values apply unscaled.
 */
#pragma once

#include "combat/bosses/IBossFightCalculatorService.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IPlayerCoreFacade;
// The private section needs this type just for a pointer and a pointer to member, neither of which
// requires the full definition.
struct BaseBossStats;

class BossFightCalculatorService final : public IBossFightCalculatorService {
public:
    using Deps = engine::Deps<IConfigsService, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IBossFightCalculatorService>;

    BossFightCalculatorService(IConfigsService& configsService, IPlayerCoreFacade& playerCore)
        : configsService_(configsService), playerCore_(playerCore) {}

    int CalculateBaseHealthForDifficulty(EnemyType bossType, int difficulty) override;
    int CalculateDamageForDifficulty(EnemyType bossType, int difficulty) override;
    int CalculateCombatPowerForDifficulty(EnemyType bossType, int difficulty) override;
    int CalculateItemFindBonusForDifficulty(EnemyType bossType, int difficulty) override;
    int CalculateGuaranteedCoinsAmount(EnemyType bossType, int difficulty) override;
    const BossesBalance& Balance() override;
    int CalculateBossHealthForDifficulty(EnemyType bossType, int difficulty,
                                         float healthMultiplier) override;
    int CalculateFinalItemFindForDifficulty(EnemyType bossType, int difficulty) override;
    int CalculateBaseItemFind(EnemyType bossType) override;

private:
    const BaseBossStats* GetBaseBossStats(EnemyType bossType);
    // The value times the multiplier once per level above 1, in float steps.
    int ScaleForDifficulty(EnemyType bossType, int difficulty, int BaseBossStats::*value);
    // A multiplier that is not a positive number would zero or poison every boss.
    float NextDifficultyMultiplier();

    // Not owned; both services must outlive the calculator.
    IConfigsService& configsService_;
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
