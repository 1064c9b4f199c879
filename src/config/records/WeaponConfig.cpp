/*
 * Binds the harvest tool's levels, and the cost entries nested in them, to their asset fields.
 */
#include "config/records/WeaponConfig.h"

namespace game {

void UpgradeResources::Describe(engine::Schema<UpgradeResources>& s) {
    s.Field("resource", &UpgradeResources::resource);
    // A cost may be zero but not negative.
    s.Field("amount", &UpgradeResources::amount).AtLeast(0);
}

void WeaponUpgradeConfig::Describe(engine::Schema<WeaponUpgradeConfig>& s) {
    s.Field("upgradeResources", &WeaponUpgradeConfig::upgradeResources);
    s.Field("damage", &WeaponUpgradeConfig::damage);
    s.Field("toolUpgradeDuration", &WeaponUpgradeConfig::toolUpgradeDuration);
    s.Field("model", &WeaponUpgradeConfig::model);
    s.Field("weaponSprite", &WeaponUpgradeConfig::weaponSprite);
}

void WeaponConfig::Describe(engine::Schema<WeaponConfig>& s) {
    s.Base<BaseScriptableObject>();
    // List order matters: GetUpgradeConfig uses the tool level as the index, so entry 0 is never
    // returned by it.
    s.Field("levels", &WeaponConfig::levels);
}

WeaponConfig::~WeaponConfig() = default;

}  // namespace game
