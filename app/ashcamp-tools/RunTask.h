#pragma once

#include <chrono>
#include <optional>

#include "engine/http/HttpClient.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace ashcamp_tools {

// A command line has no frame loop: this one runs the main loop's work until the task ends,
// for at most `bound`. None when it did not end in time or failed.
template <typename T>
std::optional<T> RunToEnd(const engine::Task<T>& task, engine::HttpClient& http,
                          std::chrono::seconds bound = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (task.IsPending() && std::chrono::steady_clock::now() < deadline) {
        http.WaitUntilIdle(std::chrono::milliseconds(50));
        engine::TaskScheduler::Current().RunUpdatePhase();
    }
    if (!task.IsCompleted()) {
        task.Forget();
        return std::nullopt;
    }
    return task.Result();
}

}  // namespace ashcamp_tools
