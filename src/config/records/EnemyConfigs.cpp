#include "config/records/EnemyConfigs.h"

namespace game {

void EnemyConfig2::Describe(engine::Schema<EnemyConfig2>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("enemyType", &EnemyConfig2::enemyType);
    s.Field("lootTableConfig", &EnemyConfig2::lootTableConfig);
}

void EnemyAbilityConfig::Describe(engine::Schema<EnemyAbilityConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("enemyType", &EnemyAbilityConfig::enemyType);
}

}  // namespace game
