/*
 * Writes a healing amount as "+", number and "HP" for the inherited Init.
 */
#include "ui/world/FloatingHealingInfo.h"

namespace game {

void FloatingHealingInfo::Setup(float amount, const engine::Transform* attachToObject) {
    Init("+" + DefaultNumber(amount) + " HP", attachToObject, kUseDuration);
}

}  // namespace game
