#pragma once

#include "engine/tasks/Task.h"

namespace game {

class IAsyncInitializationService {
public:
    virtual ~IAsyncInitializationService() = default;
    // Completes when every registered service is ready.
    virtual engine::Task<void> InitializeAsync() = 0;
};

}  // namespace game
