#include "config/records/EnemyConfigs.h"

namespace game {

void EnemyConfig2::Describe(engine::Schema<EnemyConfig2>& s) {
    s.Base<AggressiveCharacterConfig>();
    s.Field("smallIcon", &EnemyConfig2::smallIcon);
    s.Field("enemyType", &EnemyConfig2::enemyType);
    s.Field("lootTableConfig", &EnemyConfig2::lootTableConfig);
    s.Field("runningSpeed", &EnemyConfig2::runningSpeed);
}

void EnemyAbilityConfig::Describe(engine::Schema<EnemyAbilityConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("enemyType", &EnemyAbilityConfig::enemyType);
}

}  // namespace game
