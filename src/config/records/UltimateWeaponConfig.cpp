/*
 * Binds the cooldown shared by the ultimate weapon kinds and reports their item type as Ultimate.
 */
#include "config/records/UltimateWeaponConfig.h"

namespace game {

void UltimateWeaponConfig::Describe(engine::Schema<UltimateWeaponConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("cooldown", &UltimateWeaponConfig::cooldown);
}

ItemType UltimateWeaponConfig::GetType() const {
    return ItemType::Ultimate;
}

}  // namespace game
