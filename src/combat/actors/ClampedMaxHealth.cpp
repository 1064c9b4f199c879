/*
 * Passes a maximum health of 1 or more through unchanged and turns zero or a negative value into
 * 1, logging the value replaced.
 */
#include "combat/actors/ClampedMaxHealth.h"

#include <string>

#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"

namespace game {

int ClampedMaxHealth(int maxHealth, EnemyType kind) {
    if (maxHealth >= 1) {
        return maxHealth;
    }
    engine::log::Error("Maximum health " + std::to_string(maxHealth) + " of enemy kind " +
                       EnumText(kind) + " is below 1; it gets 1");
    return 1;
}

}  // namespace game
