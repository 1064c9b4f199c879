#pragma once

#include <functional>

#include "foundation/frame/IAsyncInitializable.h"

namespace game {

// A (type, priority) pair for the asynchronous initialization order: it applies to every
// service whose class is T or derives from T. Lower priorities run first; 0 is the default.
struct AsyncInitializablePriority {
    template <typename T>
    static AsyncInitializablePriority For(int priority) {
        return {[](const IAsyncInitializable& service) {
                    return dynamic_cast<const T*>(&service) != nullptr;
                },
                priority};
    }

    std::function<bool(const IAsyncInitializable&)> Matches;
    int Priority;
};

}  // namespace game
