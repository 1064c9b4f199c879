#pragma once

#include "engine/core/Event.h"

namespace game {

// Scavenge runs as the story objectives below the hub watch them.
class IScavengeStarts {
public:
    virtual ~IScavengeStarts() = default;
    // Raised when a scavenge run starts.
    virtual engine::Event<>& OnScavengeStarted() = 0;
    virtual void OpenScavengersDialog() = 0;
};

}  // namespace game
