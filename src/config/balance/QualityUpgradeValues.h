#pragma once

#include <array>

#include "engine/schema/Schema.h"

namespace game {

// Stats and bonus percentages of one quality and grade of equipment.
struct QualityUpgradeValues {
    int baseAtk = 0;
    int atkPerLevel = 0;
    int baseHp = 0;
    int hpPerLevel = 0;
    int maxLevel = 0;
    int atkPercentIncrease = 0;
    int hpPercentIncrease = 0;
    int fireRatePercentIncrease = 0;
    int ultimateCooldownPercentDecrease = 0;
    int harvestToolSpeedPercentIncrease = 0;
    int movementSpeedPercentIncrease = 0;
    int increasedExplosionArea = 0;
    int increaseExplosionDamage = 0;
    int increasedDroneDamage = 0;
    int increasedDroneFireRate = 0;
    int increasedDroneDuration = 0;
    int increasedAdrenalineDuration = 0;
    int increasedAdrenalinePower = 0;
    int increasedDamage = 0;
    int increasePlacedExplosiveDamage = 0;

    // All twenty values in member (declaration) order.
    static QualityUpgradeValues FromMembers(const std::array<int, 20>& values);

    static void Describe(engine::Schema<QualityUpgradeValues>& schema);
};

}  // namespace game
