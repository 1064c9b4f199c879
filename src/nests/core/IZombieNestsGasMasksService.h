#pragma once

#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"

namespace game {

// The gas masks a nest level costs, refilled for free at every reset of the period.
class IZombieNestsGasMasksService {
public:
    virtual ~IZombieNestsGasMasksService() = default;
    // Raised after a refill that added masks.
    virtual engine::Event<>& OnResourceGiven() = 0;
    // (Re)starts the refill routine.
    virtual void Initialize() = 0;
    // Never negative.
    virtual engine::TimeSpan GetTimeToNextGasMask() = 0;
    virtual bool IsLimitReached() = 0;
    virtual int GetLimit() = 0;
    virtual bool IsEnoughGasMasksToEnter(int level) = 0;
};

}  // namespace game
