#include <cstddef>
#include <new>

#include "engine/core/SmallBlockCache.h"

// The game's own allocation functions keep its small blocks for reuse. A sanitizer's allocator
// keeps its own, which it needs to see every block freed.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

void* operator new(std::size_t size) {
    return engine::small_blocks::Take(size);
}

void operator delete(void* block) noexcept {
    engine::small_blocks::Give(block);
}

void operator delete(void* block, std::size_t size) noexcept {
    engine::small_blocks::Give(block, size);
}

#endif
