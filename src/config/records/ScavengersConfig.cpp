#include "config/records/ScavengersConfig.h"

namespace game {

void ScavengerUpgrade::Describe(engine::Schema<ScavengerUpgrade>& s) {
    s.Field("experienceReward", &ScavengerUpgrade::experienceReward);
    s.Field("duration", &ScavengerUpgrade::duration);
    s.Field("requirements", &ScavengerUpgrade::requirements);
}

void ScavengersLevelConfig::Describe(engine::Schema<ScavengersLevelConfig>& s) {
    s.Field("requiredExpeditionZone", &ScavengersLevelConfig::requiredExpeditionZone);
    s.Field("itemFindIncrease", &ScavengersLevelConfig::itemFindIncrease);
    s.Field("upgrades", &ScavengersLevelConfig::upgrades);
}

void ScavengersConfig::Describe(engine::Schema<ScavengersConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("levelConfigs", &ScavengersConfig::levelConfigs);
}

}  // namespace game
