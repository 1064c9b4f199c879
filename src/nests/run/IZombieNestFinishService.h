#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Ends a won nest run: the objective's completion, the wait for lying loot, the slow-down to a
// stop, the completed banner and the result screen.
class IZombieNestFinishService {
public:
    virtual ~IZombieNestFinishService() = default;
    // Cancels a sequence already running; ends early, silently, on a scene change.
    virtual engine::Task<void> StartCompletingSequence() = 0;
};

}  // namespace game
