#include "foundation/utils/RandomPicks.h"

#include <cstdint>

namespace game::Extensions::detail {

std::mt19937 FreshGenerator() {
    // Split-mix steps over a counter: well-spread seeds from a fixed start.
    static std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return std::mt19937(static_cast<std::mt19937::result_type>(z));
}

}  // namespace game::Extensions::detail
