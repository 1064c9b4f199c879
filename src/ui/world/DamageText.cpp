/*
 * Stores the amount and critical flag, sets the position, then begins the hold and fade.
 */
#include "ui/world/DamageText.h"

namespace game {

void DamageText::Show(std::int32_t amount, const engine::Vector3& at, bool critical) {
    amount_ = amount;
    critical_ = critical;
    SetPosition(at);
    Begin(kHoldSeconds, kFadeSeconds, nullptr);
}

}  // namespace game
