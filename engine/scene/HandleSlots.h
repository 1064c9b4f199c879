#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

// The process-wide table behind Ref: one generation per slot. A slot's generation moves
// on when its object dies, so a reused slot never matches an old handle. The table is
// never destroyed, so handles kept in statics stay safe to read at exit.
class HandleSlots {
public:
    static HandleSlots& Instance() {
        static HandleSlots* const instance = new HandleSlots();
        return *instance;
    }

    std::uint32_t Acquire();
    void Release(std::uint32_t slot);
    std::uint32_t Generation(std::uint32_t slot) const { return slots_[slot].generation; }
    bool Matches(std::uint32_t slot, std::uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].generation == generation;
    }

private:
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    // Free slots are chained through the table itself, so a release never allocates (a
    // teardown releases thousands in a row).
    struct Slot {
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    HandleSlots() = default;
    std::vector<Slot> slots_;
    std::uint32_t firstFree_ = kNoSlot;
};

}  // namespace engine::detail
