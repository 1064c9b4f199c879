/*
 * Works out attack and health in two steps: a base figure from the quality's upgrade values, then
 * a percentage bonus on top. An owned piece brings its level and its own bonus states; a plain
 * config uses the base figure and the bonuses it yields for the given quality. Whether the piece
 * is combat equipment decides which of the two it has, and the other is 0.
 */
#include "player/behaviour/EquipmentStatValues.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "config/balance/BalanceMath.h"
#include "config/balance/UpgradeBalance.h"
#include "persistence/records/ItemRecords.h"

namespace game::equipment_stats {
namespace {

// base, raised by the bonus percent when there is one.
int WithBonus(int base, int bonus) {
    // Zero and negative bonuses leave base as it is. Ties go to the even number: 5 % on 50 is 52.5
    // and gives 52, while 15 % is 57.5 and gives 58.
    if (bonus < 1) {
        return base;
    }
    const auto value = static_cast<float>(base);
    return balance::RoundHalfEven(static_cast<float>(bonus) * value / 100.0F + value);
}

int Levelled(int base, int perLevel, int level) {
    // A base below 1 means the stat is absent, so growth per level is not added either.
    if (base < 1) {
        return 0;
    }
    // Level 1 adds nothing: base 10 with 3 per level is 10 at level 1 and 22 at level 5. The
    // product is taken in 64 bits so it cannot overflow before it is saturated.
    return balance::SaturateToInt(base + static_cast<std::int64_t>(perLevel) * (level - 1));
}

int ConfigBonus(const UpgradeBalance& balance, EquipmentBonus bonus, const EquipmentConfig& config,
                QualityGrade quality) {
    std::vector<BonusState> states;
    config.GetBonuses(quality.quality, states);
    return balance.GetTotalBonus(bonus, states);
}

}  // namespace

QualityGrade QualityOf(const Equipment& equipment, QualityGrade overrideQuality) {
    return overrideQuality.IsDefault() ? equipment.quality : overrideQuality;
}

int Attack(const UpgradeBalance& balance, const Equipment& equipment,
           QualityGrade overrideQuality) {
    const EquipmentConfig* config = equipment.Config();
    if (config == nullptr || !config->IsCombatEquipment()) {
        return 0;
    }
    const QualityUpgradeValues& values =
        balance.GetUpgradeValues(QualityOf(equipment, overrideQuality));
    // An override quality changes only the upgrade values; the bonus states remain the piece's
    // own.
    return WithBonus(Levelled(values.baseAtk, values.atkPerLevel, equipment.Level()),
                     balance.GetTotalBonus(EquipmentBonus::AtkIncrease, equipment.BonusStates()));
}

int Health(const UpgradeBalance& balance, const Equipment& equipment,
           QualityGrade overrideQuality) {
    const EquipmentConfig* config = equipment.Config();
    if (config == nullptr || config->IsCombatEquipment()) {
        return 0;
    }
    const QualityUpgradeValues& values =
        balance.GetUpgradeValues(QualityOf(equipment, overrideQuality));
    return WithBonus(Levelled(values.baseHp, values.hpPerLevel, equipment.Level()),
                     balance.GetTotalBonus(EquipmentBonus::HpIncrease, equipment.BonusStates()));
}

int Attack(const UpgradeBalance& balance, const EquipmentConfig& config, QualityGrade quality) {
    if (!config.IsCombatEquipment()) {
        return 0;
    }
    // The floor of 0 matches Levelled at level 1, where a base below 1 also gives 0.
    return WithBonus(std::max(balance.GetUpgradeValues(quality).baseAtk, 0),
                     ConfigBonus(balance, EquipmentBonus::AtkIncrease, config, quality));
}

int Health(const UpgradeBalance& balance, const EquipmentConfig& config, QualityGrade quality) {
    if (config.IsCombatEquipment()) {
        return 0;
    }
    return WithBonus(std::max(balance.GetUpgradeValues(quality).baseHp, 0),
                     ConfigBonus(balance, EquipmentBonus::HpIncrease, config, quality));
}

}  // namespace game::equipment_stats
