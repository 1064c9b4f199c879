#pragma once

#include "config/balance/EnemyType.h"
#include "engine/schema/MemberField.h"
#include "engine/schema/Schema.h"

namespace game {

// Weight of an enemy kind in the weighted choice of kinds.
struct EnemyWeight {
    EnemyType type{};
    int weight = 0;

    EnemyWeight() = default;
    EnemyWeight(EnemyType type, int weight) : type(type), weight(weight) {}

    static void Describe(engine::Schema<EnemyWeight>& schema);
};

// Cap on the enemies of a kind spawned in one expedition.
struct MaxAvailableEnemyAmount {
    EnemyType enemyType{};
    int maxAmount = 0;

    MaxAvailableEnemyAmount() = default;
    MaxAvailableEnemyAmount(EnemyType enemyType, int maxAmount)
        : enemyType(enemyType), maxAmount(maxAmount) {}

    static void Describe(engine::Schema<MaxAvailableEnemyAmount>& schema);
};

}  // namespace game
