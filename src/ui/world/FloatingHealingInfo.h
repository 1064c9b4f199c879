#pragma once

#include "ui/world/FloatingPulseInfo.h"

namespace game {

// "+{amount} HP" over a healed target.
class FloatingHealingInfo : public FloatingPulseInfo {
public:
    static void Describe(engine::Schema<FloatingHealingInfo>& s) { s.Base<FloatingPulseInfo>(); }

    void Setup(float amount, const engine::Transform* attachToObject);
};

}  // namespace game
