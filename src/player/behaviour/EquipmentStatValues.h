#pragma once

#include "config/balance/EquipmentBonus.h"
#include "config/balance/QualityGrade.h"

namespace game {

class EquipmentConfig;
class UpgradeBalance;
struct Equipment;

// Attack and health of equipment from the upgrade balance: combat pieces (weapons, gloves,
// ultimates) give attack only, worn pieces health only.
namespace equipment_stats {

// At the piece's level; the default grade stands for the piece's own quality.
int Attack(const UpgradeBalance& balance, const Equipment& equipment, QualityGrade overrideQuality);
int Health(const UpgradeBalance& balance, const Equipment& equipment, QualityGrade overrideQuality);
// At level 1 of a quality.
int Attack(const UpgradeBalance& balance, const EquipmentConfig& config, QualityGrade quality);
int Health(const UpgradeBalance& balance, const EquipmentConfig& config, QualityGrade quality);
// The piece's quality, or the override when that is not the default grade.
QualityGrade QualityOf(const Equipment& equipment, QualityGrade overrideQuality);

}  // namespace equipment_stats
}  // namespace game
