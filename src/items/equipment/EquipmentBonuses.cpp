/*
 * Totals a bonus through UpgradeBalance, from a piece's own bonus states or from those a bare
 * configuration yields, and looks up a quality's grades.
 */
#include "items/equipment/EquipmentBonuses.h"

namespace game {

int GetTotalBonus(const UpgradeBalance& balance, EquipmentBonus bonus, const Equipment& equipment) {
    return balance.GetTotalBonus(bonus, equipment.BonusStates());
}

int GetTotalBonus(const UpgradeBalance& balance, EquipmentBonus bonus,
                  const EquipmentConfig& config, QualityGrade quality) {
    std::vector<BonusState> states;
    // Only the quality selects the states; the grade plays no part.
    config.GetBonuses(quality.quality, states);
    return balance.GetTotalBonus(bonus, states);
}

// The first entry for the quality wins; later duplicates are ignored.
std::vector<Grade> GetPossibleGrades(const QualityConfig& config, ItemQuality quality) {
    for (const PossibleGrade& entry : config.possibleGrades) {
        if (entry.quality == quality) {
            return entry.possibleGrades;
        }
    }
    return {Grade::GradeI};
}

}  // namespace game
