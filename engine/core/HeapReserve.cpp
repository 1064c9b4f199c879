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
constexpr int kMostProbes = 64;

std::uintptr_t Break() {
    return reinterpret_cast<std::uintptr_t>(::sbrk(0));
}

// Allocates until the heap's top runs out and the allocator moves the break by the pad, then
// gives the blocks back: the room stays at the top.
void GrowHeapTop() {
    const std::uintptr_t before = Break();
    std::vector<void*> held;
    held.reserve(kMostProbes);
    while (Break() == before && held.size() < kMostProbes) {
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
    const std::uintptr_t before = Break();
    GrowHeapTop();
    // Only whole huge pages inside the new room: the kernel backs a huge page only where the
    // advised range covers it.
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = Break() & ~(kHugePage - 1);
    if (end <= first) {
        return 0;
    }
    const std::size_t length = end - first;
    if (::madvise(reinterpret_cast<void*>(first), length, MADV_HUGEPAGE) != 0) {
        return 0;
    }
    return length;
}

}  // namespace engine
