/*
 * Registers the fields of the two per-enemy-type records, the spawn weight and the amount cap,
 * with the config schema.
 */
#include "config/balance/EnemyWeight.h"

namespace game {

void EnemyWeight::Describe(engine::Schema<EnemyWeight>& schema) {
    CONFIG_MEMBER(schema, EnemyWeight, type);
    CONFIG_MEMBER(schema, EnemyWeight, weight);
}

void MaxAvailableEnemyAmount::Describe(engine::Schema<MaxAvailableEnemyAmount>& schema) {
    CONFIG_MEMBER(schema, MaxAvailableEnemyAmount, enemyType);
    CONFIG_MEMBER(schema, MaxAvailableEnemyAmount, maxAmount);
}

}  // namespace game
