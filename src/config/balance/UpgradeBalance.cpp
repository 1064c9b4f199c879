/*
 * Holds the default equipment stats per quality and grade, and works out what levelling costs, how
 * far a budget reaches and which bonuses apply. StepPrice reads the price of one level from
 * upgradeCosts, and ForEachRun groups levels of equal price; both the range sum and the budget
 * search are built on it, so a huge range takes no longer than the tables are long. Stats go
 * through GetUpgradeValues, which picks a record, and GetBonusValue, which picks one member of it.
 * Sums are kept in saturating 64-bit arithmetic and narrowed to int only at the end.
 */
#include "config/balance/UpgradeBalance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/balance/BalanceMath.h"
#include "engine/schema/MemberField.h"

namespace game {

namespace {

using Wide = std::int64_t;
constexpr Wide kWideMax = std::numeric_limits<Wide>::max();
constexpr Wide kWideMin = std::numeric_limits<Wide>::min();

// An addition overflows only when both operands have the same sign, so the sign of b tells which
// limit was passed.
Wide SaturatingAdd(Wide a, Wide b) {
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? kWideMax : kWideMin;
    }
    return sum;
}

// A product can overflow only when neither factor is zero, so comparing the signs is enough: equal
// signs clamp to the maximum, different ones to the minimum.
Wide SaturatingMul(Wide a, Wide b) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return (a > 0) == (b > 0) ? kWideMax : kWideMin;
    }
    return product;
}

struct WidePrice {
    Wide coins = 0;
    Wide scrap = 0;

    // Adds a whole run with one multiplication: a step of 20 coins taken 5 times adds 100. A total
    // that gets too large stays at the limit instead of turning negative and looking affordable.
    void Add(const WidePrice& step, Wide times) {
        coins = SaturatingAdd(coins, SaturatingMul(step.coins, times));
        scrap = SaturatingAdd(scrap, SaturatingMul(step.scrap, times));
    }
};

// The price of going from level to level + 1. Level 1 reads index 0, and lower levels are raised
// to it. Each table is read on its own, so cash and scrap may have different lengths. Since level
// is 64-bit, level - 1 can't overflow even for the lowest int.
WidePrice StepPrice(const UpgradeCosts& costs, Wide level) {
    const Wide index = std::max<Wide>(level - 1, 0);
    return {balance::EntryOrLast(costs.cashCost, index, 0),
            balance::EntryOrLast(costs.scrapCost, index, 0)};
}

// Levels first..last whose steps cost the same.
struct Run {
    // Both ends are included, so a run has last - first + 1 steps.
    Wide first;
    Wide last;
    WidePrice step;
};

// Visits the levels from..to as runs of equal steps, in order, while visit returns true. Levels
// up to 1 all cost as level 1 and levels from the end of the longer table on as its last entry,
// so only the levels in between come one at a time, whatever the range.
template <typename Visit>
void ForEachRun(const UpgradeCosts& costs, Wide from, Wide to, Visit visit) {
    // With tables of 3 and 5 entries the tail starts at level 5, which reads index 4, the last of
    // the longer table. Levels 0 to 8 are then visited as 0..1, 2, 3, 4 and 5..8. The 2 keeps the
    // tail apart from the levels up to 1 when the tables are empty or have one entry.
    const Wide tailStart = std::max<Wide>(
        {2, static_cast<Wide>(costs.scrapCost.size()), static_cast<Wide>(costs.cashCost.size())});
    Wide level = from;
    if (level <= to && level <= 1) {
        const Wide last = std::min<Wide>(to, 1);
        if (!visit(Run{level, last, StepPrice(costs, 1)})) {
            return;
        }
        level = last + 1;
    }
    // A range that begins at or after tailStart skips this loop and becomes a single run.
    for (; level <= to && level < tailStart; ++level) {
        if (!visit(Run{level, level, StepPrice(costs, level)})) {
            return;
        }
    }
    // level may lie beyond tailStart here, but the price at tailStart holds for it as well, since
    // both tables have reached their last entry by then.
    if (level <= to) {
        visit(Run{level, to, StepPrice(costs, tailStart)});
    }
}

// Going from level 3 to 5 pays for levels 3 and 4; the target level itself isn't paid for. A
// target at or below the start visits no run and costs nothing. Widening before the - 1 keeps the
// lowest int from overflowing.
WidePrice SumOfSteps(const UpgradeCosts& costs, int initialLevel, int upgradeLevel) {
    WidePrice total;
    ForEachRun(costs, initialLevel, Wide{upgradeLevel} - 1, [&](const Run& run) {
        total.Add(run.step, run.last - run.first + 1);
        return true;
    });
    return total;
}

// Steps of this size that the budget still covers from spent on; none is a limit only when
// the steps cost something.
Wide AffordableSteps(Wide budget, Wide spent, Wide step) {
    if (step <= 0) {
        return kWideMax;
    }
    // A budget of 100 with 30 spent covers 70 / 20 = 3 steps of 20. The lowest 64-bit value has no
    // positive counterpart, so spent is kept one above it before the sign is turned.
    return SaturatingAdd(budget, -std::max(spent, kWideMin + 1)) / step;
}

}  // namespace

// The numbers are positional, in the order of the kMembers table of QualityUpgradeValues. The
// Great list starts with base attack 30, 5 per level, base health 60, 10 per level and a maximum
// level of 30, followed by the bonuses. Two swapped numbers still compile, so check positions when
// editing.
UpgradeBalance::UpgradeBalance()
    : commonUpgradeValues(QualityUpgradeValues::FromMembers(
          {10, 3, 20, 6, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      fineUpgradeValues(QualityUpgradeValues::FromMembers(
          {20, 4, 40, 8, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      greatUpgradeValues(QualityUpgradeValues::FromMembers(
          {30, 5, 60, 10, 30, 5, 10, 10, 0, 5, 5, 10, 0, 0, 25, 10, 10, 0, 10, 0})),
      powerfulUpgradeValues(QualityUpgradeValues::FromMembers(
          {50, 10, 100, 20, 50, 0, 0, 10, 15, 5, 5, 0, 50, 50, 0, 0, 0, 20, 0, 50})),
      powerful2UpgradeValues(QualityUpgradeValues::FromMembers(
          {60, 11, 130, 22, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      powerful3UpgradeValues(QualityUpgradeValues::FromMembers(
          {70, 12, 160, 24, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradePowerfulUpgradeValues(QualityUpgradeValues::FromMembers(
          {70, 11, 125, 22, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradePowerful2UpgradeValues(QualityUpgradeValues::FromMembers(
          {80, 12, 160, 24, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradePowerful3UpgradeValues(QualityUpgradeValues::FromMembers(
          {90, 13, 200, 26, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      epicUpgradeValues(QualityUpgradeValues::FromMembers(
          {100, 15, 200, 30, 80, 15, 30, 10, 0, 5, 5, 20, 0, 0, 50, 20, 20, 0, 20, 0})),
      epic2UpgradeValues(QualityUpgradeValues::FromMembers(
          {120, 17, 240, 34, 90, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      epic3UpgradeValues(QualityUpgradeValues::FromMembers(
          {140, 19, 280, 38, 100, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      epic4UpgradeValues(QualityUpgradeValues::FromMembers(
          {160, 21, 320, 42, 110, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradeEpicUpgradeValues(QualityUpgradeValues::FromMembers(
          {130, 16, 250, 32, 80, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradeEpic2UpgradeValues(QualityUpgradeValues::FromMembers(
          {150, 18, 300, 36, 90, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradeEpic3UpgradeValues(QualityUpgradeValues::FromMembers(
          {170, 20, 350, 40, 100, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      rGradeEpic4UpgradeValues(QualityUpgradeValues::FromMembers(
          {190, 22, 400, 44, 110, 15, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})),
      legendaryUpgradeValues(QualityUpgradeValues::FromMembers(
          {200, 23, 400, 46, 120, 0, 0, 20, 25, 5, 5, 0, 100, 100, 0, 0, 0, 40, 0, 100})),
      rGradeLegendaryUpgradeValues(QualityUpgradeValues::FromMembers(
          {250, 25, 500, 50, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) {}

// A single step needs no summing: level 1 and anything below it give the first entry of each
// table.
UpgradePrice UpgradeBalance::GetLevelUpgradeCost(int level) const {
    const WidePrice step = StepPrice(upgradeCosts, level);
    return {static_cast<int>(step.coins), static_cast<int>(step.scrap)};
}

// A total beyond the int range is reported as the nearest int limit, so a very long range shows a
// capped price.
UpgradePrice UpgradeBalance::GetUpgradeCosts(int initialLevel, int upgradeLevel) const {
    const WidePrice total = SumOfSteps(upgradeCosts, initialLevel, upgradeLevel);
    return {balance::SaturateToInt(total.coins), balance::SaturateToInt(total.scrap)};
}

// Finds the highest level up to upgradeLevel that both currencies can pay for from initialLevel.
// Say levels 3 and 4 cost 100 and 200 coins, scrap is plentiful and there are 250 coins: aiming
// for 6, level 3 is paid, the remaining 150 don't cover level 4, and the result is 4.
int UpgradeBalance::GetMaxUpgradeLevel(int initialLevel, int upgradeLevel, int currentCoins,
                                       int currentScrap) const {
    const auto affordable = [&](const WidePrice& price) {
        return currentCoins >= price.coins && currentScrap >= price.scrap;
    };
    // The full price is tried first, so the run-by-run search is needed only when the target is
    // out of reach.
    if (affordable(SumOfSteps(upgradeCosts, initialLevel, upgradeLevel))) {
        return upgradeLevel;
    }
    WidePrice spent;
    // Even a price of zero is out of reach when a balance is negative. The result is then one
    // below the start: from 3 towards 6 it is 2. Saturation covers a start at the lowest int.
    if (initialLevel <= upgradeLevel && !affordable(spent)) {
        return balance::SaturateToInt(std::min<Wide>(upgradeLevel, Wide{initialLevel} - 1));
    }
    // The first level L whose summed price is out of reach gives L - 1.
    int result = upgradeLevel;
    ForEachRun(upgradeCosts, initialLevel, Wide{upgradeLevel} - 1, [&](const Run& run) {
        const Wide steps = run.last - run.first + 1;
        // The scarcer currency decides: coins for 5 steps and scrap for 2 cover 2 steps. A
        // currency that the step doesn't use yields the 64-bit maximum and so sets no limit.
        const Wide covered = std::min(AffordableSteps(currentCoins, spent.coins, run.step.coins),
                                      AffordableSteps(currentScrap, spent.scrap, run.step.scrap));
        if (covered < steps) {
            // Paying covered steps from run.first leads to level run.first + covered; with nothing
            // covered it stays at run.first. Returning false ends the visit, since later levels
            // can't be reached past an unpaid one.
            result = static_cast<int>(std::min<Wide>(upgradeLevel, run.first + covered));
            return false;
        }
        // Only fully covered runs are added, so spent stays within both balances and the next
        // subtraction can't go below zero.
        spent.Add(run.step, steps);
        return true;
    });
    return result;
}

// Powerful and Epic and their R grades have one record per grade; the other qualities have a
// single record and ignore the grade. The reference is to a member of this object, so it must not
// outlive it.
const QualityUpgradeValues& UpgradeBalance::GetUpgradeValues(QualityGrade qualityGrade) const {
    const auto byGrade = [&](std::initializer_list<const QualityUpgradeValues*> grades)
        -> const QualityUpgradeValues& {
        // The unsigned conversion turns a negative grade into a huge index, so one comparison
        // guards both ends. With three records, value 2 picks the third, and 3 falls back to
        // commonUpgradeValues.
        const auto grade = static_cast<std::size_t>(qualityGrade.grade);
        return grade < grades.size() ? *grades.begin()[grade] : commonUpgradeValues;
    };
    switch (qualityGrade.quality) {
        case ItemQuality::Common:
            return commonUpgradeValues;
        case ItemQuality::Fine:
            return fineUpgradeValues;
        case ItemQuality::Great:
            return greatUpgradeValues;
        case ItemQuality::Powerful:
            return byGrade(
                {&powerfulUpgradeValues, &powerful2UpgradeValues, &powerful3UpgradeValues});
        case ItemQuality::R_Grade_Powerful:
            return byGrade({&rGradePowerfulUpgradeValues, &rGradePowerful2UpgradeValues,
                            &rGradePowerful3UpgradeValues});
        case ItemQuality::Epic:
            return byGrade({&epicUpgradeValues, &epic2UpgradeValues, &epic3UpgradeValues,
                            &epic4UpgradeValues});
        case ItemQuality::R_Grade_Epic:
            return byGrade({&rGradeEpicUpgradeValues, &rGradeEpic2UpgradeValues,
                            &rGradeEpic3UpgradeValues, &rGradeEpic4UpgradeValues});
        case ItemQuality::Legendary:
            return legendaryUpgradeValues;
        case ItemQuality::R_Grade_Legendary:
            return rGradeLegendaryUpgradeValues;
    }
    // Reached when the quality matches no case, such as a number cast to the enum.
    return commonUpgradeValues;
}

// Goes by quality alone and lets R grades share the first record of the matching plain quality.
// With the defaults that matters: powerfulUpgradeValues has a fire rate bonus of 10 where
// rGradePowerfulUpgradeValues has 0.
const QualityUpgradeValues& UpgradeBalance::GetModifierUpgradeValues(ItemQuality quality) const {
    switch (quality) {
        case ItemQuality::Fine:
            return fineUpgradeValues;
        case ItemQuality::Great:
            return greatUpgradeValues;
        case ItemQuality::Powerful:
        case ItemQuality::R_Grade_Powerful:
            return powerfulUpgradeValues;
        case ItemQuality::Epic:
        case ItemQuality::R_Grade_Epic:
            return epicUpgradeValues;
        case ItemQuality::Legendary:
        case ItemQuality::R_Grade_Legendary:
            return legendaryUpgradeValues;
        case ItemQuality::Common:
            break;
    }
    return commonUpgradeValues;
}

// Copies three numbers out of the chosen record, so the result doesn't depend on this object's
// lifetime. Fine gives 4 attack and 8 health per level up to level 20.
QualityVariables UpgradeBalance::GetQualityVariables(QualityGrade qualityGrade) const {
    const QualityUpgradeValues& values = GetUpgradeValues(qualityGrade);
    return {values.atkPerLevel, values.hpPerLevel, values.maxLevel};
}

// Reads the record chosen by GetUpgradeValues, so the grade counts here and an R grade uses its
// own numbers. Legendary with UltimateCooldownDecrease gives 25 by default.
int UpgradeBalance::GetBonusValue(EquipmentBonus bonus, QualityGrade qualityGrade) const {
    const QualityUpgradeValues& v = GetUpgradeValues(qualityGrade);
    switch (bonus) {
        case EquipmentBonus::AtkIncrease:
            return v.atkPercentIncrease;
        case EquipmentBonus::HpIncrease:
            return v.hpPercentIncrease;
        case EquipmentBonus::FireRateIncrease:
            return v.fireRatePercentIncrease;
        case EquipmentBonus::UltimateCooldownDecrease:
            return v.ultimateCooldownPercentDecrease;
        case EquipmentBonus::HarvestSpeedIncrease:
            return v.harvestToolSpeedPercentIncrease;
        case EquipmentBonus::MovementSpeedIncrease:
            return v.movementSpeedPercentIncrease;
        case EquipmentBonus::IncreasedExplosionArea:
            return v.increasedExplosionArea;
        case EquipmentBonus::IncreasedExplosionDamage:
            return v.increaseExplosionDamage;
        case EquipmentBonus::IncreasedDroneDamage:
            return v.increasedDroneDamage;
        case EquipmentBonus::IncreasedDroneFireRate:
            return v.increasedDroneFireRate;
        case EquipmentBonus::IncreasedAdrenalineDuration:
            return v.increasedAdrenalineDuration;
        case EquipmentBonus::IncreasedAdrenalinePower:
            return v.increasedAdrenalinePower;
        case EquipmentBonus::IncreasedDamage:
            return v.increasedDamage;
        case EquipmentBonus::IncreasedDroneDuration:
            return v.increasedDroneDuration;
        case EquipmentBonus::IncreasePlacedExplosiveDamage:
            return v.increasePlacedExplosiveDamage;
        case EquipmentBonus::None:
            break;
    }
    // None, like a value without a case, contributes nothing, which lets callers add the result
    // without checking.
    return 0;
}

// Sums the bonus over the matching states, duplicates included: FireRateIncrease on a Great and a
// Legendary state gives 10 + 20 = 30 with the defaults. An empty span gives 0.
int UpgradeBalance::GetTotalBonus(EquipmentBonus bonus,
                                  std::span<const BonusState> bonusStates) const {
    Wide total = 0;
    for (const BonusState& state : bonusStates) {
        if (state.bonus == bonus) {
            // A state supplies only its quality here, so the grade is fixed at GradeI for each of
            // them.
            total += GetBonusValue(bonus, {state.quality, Grade::GradeI});
        }
    }
    return balance::SaturateToInt(total);
}

// A new record needs a line here to be known to the schema, and a case in GetUpgradeValues to be
// picked.
void UpgradeBalance::Describe(engine::Schema<UpgradeBalance>& schema) {
    CONFIG_MEMBER(schema, UpgradeBalance, commonUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, fineUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, greatUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, powerfulUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, powerful2UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, powerful3UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradePowerfulUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradePowerful2UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradePowerful3UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, epicUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, epic2UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, epic3UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, epic4UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradeEpicUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradeEpic2UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradeEpic3UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradeEpic4UpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, legendaryUpgradeValues);
    CONFIG_MEMBER(schema, UpgradeBalance, rGradeLegendaryUpgradeValues);
    // The constructor's initializer list doesn't set this member or the next; it covers only the
    // stat records.
    CONFIG_MEMBER(schema, UpgradeBalance, upgradeCosts);
    CONFIG_MEMBER(schema, UpgradeBalance, bonusStatesList);
}

}  // namespace game
