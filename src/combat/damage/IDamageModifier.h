#pragma once

#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

// One link of the damage facade's chain: takes the hit as it arrives and returns it changed,
// or unchanged when the link does not apply.
class IDamageModifier {
public:
    virtual ~IDamageModifier() = default;
    virtual DamageArgs CalculateModifiedDamage(DamageArgs args) = 0;
};

}  // namespace game
