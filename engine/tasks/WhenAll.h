#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

template <typename T>
concept NonVoid = !std::is_void_v<T>;

// Finishes when every state has finished; then fails with the first fault in request order,
// or else the first cancellation. Marks every state observed.
Task<void> AllDone(std::vector<std::shared_ptr<StateBase>> states);
Task<std::size_t> FirstDone(std::vector<std::shared_ptr<StateBase>> states);

template <typename T>
std::vector<std::shared_ptr<StateBase>> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<std::shared_ptr<StateBase>> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(TaskAccess::State(task));
    }
    return states;
}

}  // namespace detail

// Results come in request order, whatever order the tasks finish in. When any task fails,
// the result waits for all of them and then fails with the first fault in request order (or,
// with no fault, the first cancellation).
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::AllDone(detail::StatesOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <detail::NonVoid First, detail::NonVoid... Rest>
Task<std::tuple<First, Rest...>> WhenAll(Task<First> first, Task<Rest>... rest) {
    std::vector<std::shared_ptr<detail::StateBase>> states{detail::TaskAccess::State(first)};
    (states.push_back(detail::TaskAccess::State(rest)), ...);
    co_await detail::AllDone(std::move(states));
    co_return std::tuple<First, Rest...>(first.Result(), rest.Result()...);
}

// Void tasks, or waits such as Delay(1.0), which start when passed in.
template <std::convertible_to<Task<void>>... Tasks>
Task<void> WhenAll(Tasks... tasks) {
    return WhenAll(std::vector<Task<void>>{Task<void>(std::move(tasks))...});
}

// The index of the first task to finish, in any way (the lowest index when several already
// have). The caller reads that task for its outcome. An empty list gives a faulted task.
template <typename T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    return detail::FirstDone(detail::StatesOf(tasks));
}

}  // namespace engine
