#pragma once

#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

// The one road of every hit: the damage is clamped into [0, 999999] and modified before the
// target's TakeDamage receives it.
class IDamageFacade {
public:
    static constexpr std::int32_t kMaxDamage = 999999;

    virtual ~IDamageFacade() = default;
    // A hit without a target is logged and dropped.
    virtual void ApplyDamage(DamageArgs args) = 0;
};

}  // namespace game
