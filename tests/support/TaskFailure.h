#pragma once

#include <exception>
#include <string>

#include "engine/tasks/Task.h"

namespace test_support {

// The message of the error a task ended with; empty when it ended without one.
template <typename T>
std::string FailureOf(const engine::Task<T>& task) {
    const std::exception_ptr failure = task.Exception();
    if (!failure) {
        return "";
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace test_support
