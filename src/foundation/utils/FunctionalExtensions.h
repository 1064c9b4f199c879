#pragma once

#include <functional>
#include <utility>

namespace game::FunctionalExtensions {

// Calls set with self; self.
template <typename T, typename F>
T& With(T& self, F&& set) {
    std::invoke(std::forward<F>(set), self);
    return self;
}

// Calls apply with self only when apply is present and when is true; self in every case.
template <typename T>
T& With(T& self, const std::function<void(T&)>& apply, bool when) {
    if (apply && when) {
        apply(self);
    }
    return self;
}

}  // namespace game::FunctionalExtensions
