#include "engine/core/HeapReserve.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Small enough that the allocator takes them from the heap, not from a mapping of their own.
constexpr std::size_t kProbeBlock = 64 << 10;

std::uintptr_t Break() {
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

// Allocates until the heap's top runs out and the allocator moves the break by the pad, then
// gives the blocks back: the room stays at the top. A top that already holds a pad (a second
// call: the allocator trims its top down to the pad and some) is used up first.
void GrowHeapTop(std::size_t spare) {
    const std::uintptr_t before = Break();
    const std::size_t mostProbes = 2 * (spare / kProbeBlock) + 2;
    std::vector<void*> held;
    held.reserve(mostProbes);
    while (Break() == before && held.size() < mostProbes) {
        void* block = std::malloc(kProbeBlock);
        if (block == nullptr) {
            break;
        }
        held.push_back(block);
    }
    for (void* block : held) {
        std::free(block);
    }
}

}  // namespace

std::size_t ReserveHeapOnHugePages(std::size_t spare) {
    ::mallopt(M_TOP_PAD, static_cast<int>(spare));
    GrowHeapTop(spare);
    // The room is the main heap's free top, up to the break (none when the allocator keeps no
    // heap there). Only whole huge pages inside it: the kernel backs a huge page only where the
    // advised range covers it.
    const std::uintptr_t top = Break();
    const std::uintptr_t room = ::mallinfo2().keepcost;
    const std::uintptr_t first = (top - room + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = top & ~(kHugePage - 1);
    if (room == 0 || end <= first) {
        return 0;
    }
    const std::size_t length = end - first;
    if (::madvise(reinterpret_cast<void*>(first), length, MADV_HUGEPAGE) != 0) {
        return 0;
    }
    return length;
}

}  // namespace engine
