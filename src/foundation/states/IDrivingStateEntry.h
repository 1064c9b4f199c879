#pragma once

namespace game {

// Enters the driving mode, for services below the flow that owns the state.
class IDrivingStateEntry {
public:
    virtual ~IDrivingStateEntry() = default;
    virtual void EnterDrivingState() = 0;
};

}  // namespace game
