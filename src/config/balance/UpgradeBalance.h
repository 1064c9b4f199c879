#pragma once

#include <span>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "config/balance/QualityGrade.h"
#include "config/balance/QualityUpgradeValues.h"
#include "config/balance/UpgradeCosts.h"
#include "engine/schema/Schema.h"

namespace game {

// Coins and scrap of one or more upgrade steps.
struct UpgradePrice {
    int coins = 0;
    int scrap = 0;

    friend bool operator==(const UpgradePrice&, const UpgradePrice&) = default;
};

struct QualityVariables {
    int atkPerLevel = 0;
    int hpPerLevel = 0;
    int maxLevel = 0;
};

// Equipment stats per quality and grade, and the prices of upgrade levels.
class UpgradeBalance {
public:
    QualityUpgradeValues commonUpgradeValues;
    QualityUpgradeValues fineUpgradeValues;
    QualityUpgradeValues greatUpgradeValues;
    QualityUpgradeValues powerfulUpgradeValues;
    QualityUpgradeValues powerful2UpgradeValues;
    QualityUpgradeValues powerful3UpgradeValues;
    QualityUpgradeValues rGradePowerfulUpgradeValues;
    QualityUpgradeValues rGradePowerful2UpgradeValues;
    QualityUpgradeValues rGradePowerful3UpgradeValues;
    QualityUpgradeValues epicUpgradeValues;
    QualityUpgradeValues epic2UpgradeValues;
    QualityUpgradeValues epic3UpgradeValues;
    QualityUpgradeValues epic4UpgradeValues;
    QualityUpgradeValues rGradeEpicUpgradeValues;
    QualityUpgradeValues rGradeEpic2UpgradeValues;
    QualityUpgradeValues rGradeEpic3UpgradeValues;
    QualityUpgradeValues rGradeEpic4UpgradeValues;
    QualityUpgradeValues legendaryUpgradeValues;
    QualityUpgradeValues rGradeLegendaryUpgradeValues;
    UpgradeCosts upgradeCosts;
    // Kept for the record's stored form; the bonus sums below use lists of their own.
    std::vector<BonusState> bonusStatesList;

    UpgradeBalance();

    // The step from level to level + 1; levels below 1 cost as level 1, levels past the table
    // as its last entry.
    UpgradePrice GetLevelUpgradeCost(int level) const;
    // Sum of the steps initialLevel ... upgradeLevel - 1; nothing when initialLevel >=
    // upgradeLevel.
    UpgradePrice GetUpgradeCosts(int initialLevel, int upgradeLevel) const;
    // The highest level up to upgradeLevel that the coins and scrap pay for.
    int GetMaxUpgradeLevel(int initialLevel, int upgradeLevel, int currentCoins,
                           int currentScrap) const;

    const QualityUpgradeValues& GetUpgradeValues(QualityGrade qualityGrade) const;
    const QualityUpgradeValues& GetModifierUpgradeValues(ItemQuality quality) const;
    QualityVariables GetQualityVariables(QualityGrade qualityGrade) const;
    // 0 for None or a bonus without a member.
    int GetBonusValue(EquipmentBonus bonus, QualityGrade qualityGrade) const;
    // Sum of the bonus's percentages over the bonus tiers of an item.
    int GetTotalBonus(EquipmentBonus bonus, std::span<const BonusState> bonusStates) const;

    static void Describe(engine::Schema<UpgradeBalance>& schema);
};

}  // namespace game
