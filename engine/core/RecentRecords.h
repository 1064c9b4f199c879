#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The latest records of a log that grows while the game plays, for the tests and tools that
// read them back. At least `keep` of the newest stay, in order: once twice as many are held the
// older half goes at once, so memory stays bounded and adding stays cheap.
template <typename T>
class RecentRecords {
public:
    explicit RecentRecords(std::size_t keep) : keep_(keep > 0 ? keep : 1) {}

    void Add(T record) {
        if (kept_.size() >= 2 * keep_) {
            kept_.erase(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(keep_));
        }
        kept_.push_back(std::move(record));
        ++added_;
    }

    const std::vector<T>& Kept() const { return kept_; }
    // Every record added, dropped ones included.
    std::size_t Added() const { return added_; }

private:
    std::size_t keep_;
    std::vector<T> kept_;
    std::size_t added_ = 0;
};

}  // namespace engine
