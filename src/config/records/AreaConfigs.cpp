/*
 * Binds the area records' members to the text keys of their data. ExplosiveAreaConfig builds on
 * AreaConfig and that on NamedAsset, so a blast also carries vfxRation, lifetime and range.
 */
#include "config/records/AreaConfigs.h"

#include <string>

#include "config/records/CombatWeaponConfig.h"
#include "config/records/KnownEnumValue.h"

namespace game {

void AreaConfig::Describe(engine::Schema<AreaConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("vfxRation", &AreaConfig::vfxRation);
    s.Field("lifetime", &AreaConfig::lifetime);
    s.Field("range", &AreaConfig::range);
}

void ExplosiveAreaConfig::Describe(engine::Schema<ExplosiveAreaConfig>& s) {
    s.Base<AreaConfig>();
    s.Field("knockbackForce", &ExplosiveAreaConfig::knockbackForce);
    s.Field("damageMultiplier", &ExplosiveAreaConfig::damageMultiplier);
    s.Field("resourceDamageMultiplier", &ExplosiveAreaConfig::resourceDamageMultiplier);
    s.Field("damageType", &ExplosiveAreaConfig::damageType);
    s.Field("shake", &ExplosiveAreaConfig::shake);
    s.AfterRead([](ExplosiveAreaConfig& config) {
        // Done after the read because it needs the final damageType and name. The EnumInfo listing
        // DamageType's values is in CombatWeaponConfig.h, hence that include.
        KeepKnownValue(config.damageType, DamageType::Explosive,
                       "Explosive area config \"" + config.name + "\"", "damageType");
    });
}

}  // namespace game
