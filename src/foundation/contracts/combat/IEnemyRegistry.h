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
};

}  // namespace game
