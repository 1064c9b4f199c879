#pragma once

#include <chrono>
#include <thread>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine::testing {

// Runs the main loop's update phase (where work posted by HTTP workers lands) until the
// task is done; gives up after about ten seconds of real time.
template <typename T>
bool PumpUntilDone(const Task<T>& task) {
    for (int i = 0; i < 10000 && task.IsPending(); ++i) {
        TaskScheduler::Current().RunUpdatePhase();
        if (task.IsPending()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return task.IsDone();
}

}  // namespace engine::testing
