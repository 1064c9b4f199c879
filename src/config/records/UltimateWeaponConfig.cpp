#include "config/records/UltimateWeaponConfig.h"

namespace game {

void UltimateWeaponConfig::Describe(engine::Schema<UltimateWeaponConfig>& s) {
    s.Base<EquipmentConfig>();
    s.Field("cooldown", &UltimateWeaponConfig::cooldown);
}

}  // namespace game
