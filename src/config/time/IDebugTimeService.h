#pragma once

#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"

namespace game {

// The clock offset the debug tools set; kept in the debug save record.
class IDebugTimeService {
public:
    virtual ~IDebugTimeService() = default;

    // Stores the offset, applies it to the game clock at once and saves it.
    virtual void SaveDebugTime(engine::TimeSpan time) = 0;
    virtual engine::Event<>& OnDebugTimeChanged() = 0;
    // The stored offset.
    virtual engine::TimeSpan GetDebugTime() = 0;
};

}  // namespace game
