#pragma once

namespace game {

// Marks the state of free play in a hub, for scene members below the flow that wait for it.
class IFreePlayState {
public:
    virtual ~IFreePlayState() = default;
};

}  // namespace game
