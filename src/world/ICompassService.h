#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

// The compass arrows that point the player at a world position.
class ICompassService {
public:
    virtual ~ICompassService() = default;
    // Shows arrows toward the position; gives the identifier of that display.
    virtual engine::Task<std::string> Display(engine::Vector3 position) = 0;
    virtual void Disable(const std::string& id) = 0;
    virtual void DisableAll() = 0;
    // Shows the last display again, after a camera pan hid it.
    virtual void Restart() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace game
