#pragma once

namespace game {

// Enemy numbers of a zombie-nest level, from the nests balance.
class IZombieNestEnemyCalculator {
public:
    virtual ~IZombieNestEnemyCalculator() = default;
    virtual float CalculateHp(int level) = 0;
    virtual float CalculateDamage(int level) = 0;
};

}  // namespace game
