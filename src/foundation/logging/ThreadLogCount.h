#pragma once

#include <memory>
#include <thread>

namespace game {

// Counts the log lines the constructing thread writes while this is alive; the lines of other
// threads (the local server's, say) are not counted.
class ThreadLogCount {
public:
    ThreadLogCount();
    ~ThreadLogCount();
    ThreadLogCount(const ThreadLogCount&) = delete;
    ThreadLogCount& operator=(const ThreadLogCount&) = delete;

    int Lines() const { return *lines_; }

private:
    // Shared with the observer: another thread may still hold a copy of it after the removal.
    std::shared_ptr<int> lines_ = std::make_shared<int>(0);
    int observer_ = 0;
};

}  // namespace game
