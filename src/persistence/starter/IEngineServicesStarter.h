#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Starts the engine vendor's online services during boot.
class IEngineServicesStarter {
public:
    virtual ~IEngineServicesStarter() = default;
    // Fails when the services fail to start.
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace game
