#include "items/equipment/EquipmentPreview.h"

#include "config/records/EquipmentConfigs.h"

namespace game {

void EquipmentPreview::Setup(const EquipmentConfig& config, QualityGrade grade) {
    configId_ = config.Id;
    grade_ = grade;
    Open();
}

}  // namespace game
