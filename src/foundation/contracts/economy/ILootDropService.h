#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class LootTableConfig;
enum class EnemyType : int;

// What a kill drops at the body: the kill's coins, the chance drops of the player's stats,
// then the enemy's loot table, one drop after another with `interval` seconds of game time
// between the drops of an entry. The economy subsystem implements it.
class ILootDropService {
public:
    virtual ~ILootDropService() = default;
    // A missing or empty table drops only the coins and the chance drops.
    virtual engine::Task<void> DropLoot(std::shared_ptr<const LootTableConfig> table,
                                        engine::Vector3 spawnPoint, float interval) = 0;
    // A limited reward of the boss still to be won drops first and is then marked taken.
    virtual engine::Task<void> DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                            std::shared_ptr<const LootTableConfig> table,
                                            engine::Vector3 spawnPoint, float interval) = 0;
};

}  // namespace game
