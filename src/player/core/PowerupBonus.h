#pragma once

#include "persistence/records/TimerData.h"

namespace game {

// A timed power-up: its timer and the share it adds (0.5 is +50 %).
class PowerupBonus : public TimerData {
public:
    float increaseValue = 0.0F;
};

}  // namespace game
