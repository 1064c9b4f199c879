/*
 * Binds each member of a scripted spawn entry to a string key in the schema; the keys are separate
 * from the C++ member names.
 */
#include "combat/enemies/EnemySpawnData.h"

#include "config/records/EnemyConfigs.h"
#include "engine/scene/Transform.h"

namespace game {

void EnemySpawnData::Describe(engine::Schema<EnemySpawnData>& s) {
    s.Field("chance", &EnemySpawnData::chance);
    s.Field("appearDelay", &EnemySpawnData::appearDelay);
    s.Field("enemySpawnPosition", &EnemySpawnData::enemySpawnPosition);
    s.Field("enemyType", &EnemySpawnData::enemyType);
    s.Field("enemyPopOutAnimation", &EnemySpawnData::enemyPopOutAnimation);
}

}  // namespace game
