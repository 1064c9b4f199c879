/*
 * Replaces global operator new and delete with malloc and free and totals the bytes requested;
 * frees are not subtracted, so callers compare two readings.
 */
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> allocatedBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    allocatedBytes += size;
    // malloc(0) may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace scenefile_test {

std::size_t AllocatedBytes() {
    return allocatedBytes;
}

}  // namespace scenefile_test
