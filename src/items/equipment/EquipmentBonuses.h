#pragma once

#include <vector>

#include "config/balance/UpgradeBalance.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/QualityConfig.h"
#include "persistence/records/ItemRecords.h"

namespace game {

// The sum of the bonus's percentages over the piece's bonus tiers, each valued at its tier's
// quality at GradeI; 0 for a piece without a configuration.
int GetTotalBonus(const UpgradeBalance& balance, EquipmentBonus bonus, const Equipment& equipment);
// The same for a configuration at a quality grade.
int GetTotalBonus(const UpgradeBalance& balance, EquipmentBonus bonus,
                  const EquipmentConfig& config, QualityGrade quality);

// The grades the quality can take; a quality the configuration does not list has GradeI only.
std::vector<Grade> GetPossibleGrades(const QualityConfig& config, ItemQuality quality);

}  // namespace game
