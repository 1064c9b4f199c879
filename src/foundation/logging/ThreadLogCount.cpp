#include "foundation/logging/ThreadLogCount.h"

#include "engine/core/Log.h"

namespace game {

ThreadLogCount::ThreadLogCount() {
    observer_ = engine::log::AddObserver(
        [lines = lines_, thread = std::this_thread::get_id()](engine::LogLevel, std::string_view) {
            // Only the counting thread writes the count, so it needs no lock.
            if (std::this_thread::get_id() == thread) {
                ++*lines;
            }
        });
}

ThreadLogCount::~ThreadLogCount() {
    engine::log::RemoveObserver(observer_);
}

}  // namespace game
