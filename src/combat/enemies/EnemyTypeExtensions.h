#pragma once

#include "config/balance/EnemyType.h"

namespace game {

class EnemyTypeExtensions {
public:
    // A single kind whose name holds "boss", in any case.
    static bool IsBossEnemyType(EnemyType type);
    // Clears the bit of every boss kind; every other bit stays.
    static void RemoveAllBosses(EnemyType& mask);
};

}  // namespace game
