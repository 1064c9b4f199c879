#pragma once

namespace game {

// The debug panel's expedition values that gameplay consults; 0 until the panel sets them.
struct DebugTabExpeditions {
    // The enemy level of the next built level when 1 or more.
    static inline int DebugEnemyLevel = 0;
};

}  // namespace game
