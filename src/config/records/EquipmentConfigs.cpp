#include "config/records/EquipmentConfigs.h"

namespace game {

void EquipmentConfig::Describe(engine::Schema<EquipmentConfig>& s) {
    s.Base<BaseScriptableObject>();
    s.Field("excludeQualities", &EquipmentConfig::excludeQualities);
    s.Field("overrideBackground", &EquipmentConfig::overrideBackground);
    s.Implements<IItemConfig>();
}

void BodyEquipmentConfig::Describe(engine::Schema<BodyEquipmentConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("itemType", &BodyEquipmentConfig::itemType);
}

void CombatWeaponConfig::Describe(engine::Schema<CombatWeaponConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("damagePerBullet", &CombatWeaponConfig::damagePerBullet);
}

}  // namespace game
