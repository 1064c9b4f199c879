#pragma once

#include <vector>

namespace game {

class IDamageable;

// The registered enemies, as the player's side counts and picks them.
class IEnemyRegistry {
public:
    virtual ~IEnemyRegistry() = default;
    // In registration order, dead ones included.
    virtual std::vector<IDamageable*> Enemies() const = 0;
    // A live registered enemy has `target` as its combat target.
    virtual bool AnyEnemyTargets(const IDamageable& target) const = 0;
    // A registered boss is alive.
    virtual bool AnyBossAlive() const = 0;
};

}  // namespace game
