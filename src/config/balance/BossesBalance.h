/*
 * Declares the boss economy settings and a table of starting stats, one record per boss type. The
 * defaults stand in the member initializers, so a newly constructed BossesBalance already has its
 * full table.
 */
#pragma once

#include <vector>

#include "config/balance/EnemyType.h"
#include "engine/schema/Schema.h"

namespace game {

// Strength and item find of a boss at its first difficulty.
struct BaseBossStats {
    // Value-initialized to 0, which matches no enumerator.
    EnemyType enemyType{};
    int baseHealth = 0;
    int baseDamage = 0;
    int baseItemFind = 0;

    // Declared explicitly because the four-argument constructor would otherwise suppress it.
    BaseBossStats() = default;
    BaseBossStats(EnemyType enemyType, int baseHealth, int baseDamage, int baseItemFind)
        : enemyType(enemyType),
          baseHealth(baseHealth),
          baseDamage(baseDamage),
          baseItemFind(baseItemFind) {}

    static void Describe(engine::Schema<BaseBossStats>& schema);
};

// Boss tokens, fight prices, limited rewards and the per-boss base stats.
class BossesBalance {
public:
    int bossTokensLimit = 2;
    int bossTicketsResetInDays = 1;
    int bossTicketsRequirement = 1;
    int gasRequirement = 5;
    float limitedRewardDropChance = 0.2f;
    float nextDifficultyMultiplier = 1.25f;
    // Each row reads type, health, damage, item find: the hotel boss starts with 182 health, 50
    // damage and 100 item find.
    std::vector<BaseBossStats> baseBossStats{
        {EnemyType::HotelBoss, 182, 50, 100},     {EnemyType::ShoppingMallBoss, 449, 131, 250},
        {EnemyType::TrainBoss, 1060, 319, 450},   {EnemyType::MilitaryBoss, 2538, 772, 650},
        {EnemyType::MuseumBoss, 5718, 1749, 850}, {EnemyType::MovieStudioBoss, 10583, 3245, 1050},
    };

    static void Describe(engine::Schema<BossesBalance>& schema);
};

}  // namespace game
