#pragma once

#include "engine/core/Event.h"

namespace game {

// A tap-driven animation of a world object (a lock picked, a lever pushed).
class ITapAnimationSequence {
public:
    virtual ~ITapAnimationSequence() = default;
    // Starts the sequence; an already started one logs and does nothing.
    virtual void StartAction() = 0;
    // Completes the sequence at once unless it is running.
    virtual void AutoComplete() = 0;
    virtual bool IsStarted() const = 0;
    // Raised at the end of its closing animations.
    virtual engine::Event<>& OnEndAnimationsCompleted() = 0;
};

}  // namespace game
