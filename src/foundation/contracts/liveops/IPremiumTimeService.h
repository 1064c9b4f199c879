#pragma once

#include "engine/format/TimeSpan.h"

namespace game {

// How long the VIP window still runs.
class IPremiumTimeService {
public:
    virtual ~IPremiumTimeService() = default;
    // Zero when VIP was never bought; negative once it has run out.
    virtual engine::TimeSpan GetVipTimeLeft() = 0;
};

}  // namespace game
