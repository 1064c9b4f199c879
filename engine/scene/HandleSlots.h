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
    std::uint32_t Generation(std::uint32_t slot) const { return generations_[slot]; }
    bool Matches(std::uint32_t slot, std::uint32_t generation) const {
        return slot < generations_.size() && generations_[slot] == generation;
    }

private:
    HandleSlots() = default;
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine::detail
