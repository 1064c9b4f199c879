#pragma once

namespace game {

enum class EnemyType : int;

// The nest's cap on the enemies alive of a kind; bound only in a zombie-nest scene.
class IZombieNestsEnemyTracker {
public:
    virtual ~IZombieNestsEnemyTracker() = default;
    // Empties the set while a capped kind is at its cap in an active nest, so the spawner
    // falls back to its default kind; otherwise leaves it.
    virtual void FilterAvailableEnemies(EnemyType& enemyType) = 0;
};

}  // namespace game
