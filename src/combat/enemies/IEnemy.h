#pragma once

#include "config/balance/EnemyType.h"

namespace game {

// An enemy as the features that count and watch kills see it.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual bool Alive() const = 0;
    // Carries the boss component.
    virtual bool IsBoss() const = 0;
    // The enemy type of its configuration.
    virtual EnemyType Type() const = 0;
};

}  // namespace game
