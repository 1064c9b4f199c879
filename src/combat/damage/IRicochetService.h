#pragma once

#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

// Delivers a bounced hit through the damage facade a moment later, unless the scene changes
// first.
class IRicochetService {
public:
    static constexpr double kRicochetDelaySeconds = 0.2;

    virtual ~IRicochetService() = default;
    virtual void StartRicochetSequence(DamageArgs args) = 0;
};

}  // namespace game
