#pragma once

namespace game {

// Ticked once per frame while registered with the update service and while it is active.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void Tick() = 0;
};

}  // namespace game
