#pragma once

#include "engine/core/Event.h"

namespace game {

// A tap-driven animation of a world object (a lock picked, a lever pushed).
class ITapAnimationSequence {
public:
    virtual ~ITapAnimationSequence() = default;
    // Starts the sequence; an active one logs and does nothing.
    virtual void StartAction() = 0;
    // Puts the target in its end state without the player, unless the sequence is active.
    virtual void AutoComplete() = 0;
    // Restores the player and the hidden objects; an inactive sequence does nothing.
    virtual void CancelSequence() = 0;
    // From StartAction until the sequence completes or is cancelled.
    virtual bool IsActive() const = 0;
    // Raised at the end of its closing animations, and by AutoComplete.
    virtual engine::Event<>& OnEndAnimationsCompleted() = 0;
};

}  // namespace game
