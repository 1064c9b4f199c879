#pragma once

#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"

namespace game {

// The boss tickets ("BossToken") refilled on the server clock: at each reset boundary after
// the saved last reset, one ticket per day passed (rounded half to even) up to the cap, and
// only while the boss feature is unlocked.
class IBossTokensService {
public:
    virtual ~IBossTokensService() = default;
    // (Re)starts the one refill routine.
    virtual void Initialize() = 0;
    // Never below zero. The first call of a new game starts the clock (saved).
    virtual engine::TimeSpan GetTimeToNextTicket() = 0;
    // After each ticket the refill adds.
    virtual engine::Event<>& OnTokensGiven() = 0;
};

}  // namespace game
