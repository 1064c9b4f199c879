#include "engine/scene/HandleSlots.h"

namespace engine::detail {

std::uint32_t HandleSlots::Acquire() {
    if (!free_.empty()) {
        const std::uint32_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    // Generations start at 1 so that no live handle has the empty key.
    generations_.push_back(1);
    return static_cast<std::uint32_t>(generations_.size() - 1);
}

void HandleSlots::Release(std::uint32_t slot) {
    std::uint32_t& generation = generations_[slot];
    if (++generation == 0) {
        generation = 1;
    }
    free_.push_back(slot);
}

}  // namespace engine::detail
