#pragma once

#include "engine/tasks/Task.h"

namespace game {

// A project service with start-up work that takes time; run one after another in binding
// order by the asynchronous initialization service.
class IAsyncInitializable {
public:
    virtual ~IAsyncInitializable() = default;
    virtual engine::Task<void> InitializeAsync() = 0;
};

}  // namespace game
