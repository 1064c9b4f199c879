#include "engine/scene/HandleSlots.h"

namespace engine::detail {

std::uint32_t HandleSlots::Acquire() {
    if (firstFree_ != kNoSlot) {
        const std::uint32_t slot = firstFree_;
        firstFree_ = slots_[slot].nextFree;
        return slot;
    }
    // Generations start at 1 so that no live handle has the empty key.
    slots_.push_back({1, kNoSlot});
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void HandleSlots::Release(std::uint32_t slot) {
    Slot& entry = slots_[slot];
    if (++entry.generation == 0) {
        entry.generation = 1;
    }
    entry.nextFree = firstFree_;
    firstFree_ = slot;
}

}  // namespace engine::detail
