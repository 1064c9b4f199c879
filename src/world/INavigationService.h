#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The path-finding graph of the current scene.
class INavigationService {
public:
    virtual ~INavigationService() = default;
    // Starts a full rescan; callers need not await it.
    virtual engine::Task<void> GlobalRescan() = 0;
};

}  // namespace game
