#pragma once

namespace game {

// Holds the project container's tickables back until a play state releases them.
class IBootstrapTickableManager {
public:
    virtual ~IBootstrapTickableManager() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;
};

}  // namespace game
