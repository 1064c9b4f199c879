#pragma once

#include <cstddef>

namespace engine::small_blocks {

// Blocks of up to kLargest bytes, kept per thread and per 16-byte size class when freed and
// handed out again for the next request of their class. Loading builds and drops trees of small
// blocks by the hundred thousand: the C library sorts and merges every freed block into its bins
// only to split it again moments later. Larger blocks, and blocks freed once a thread's cache is
// gone, go to the C library itself. Every block is a malloc block, so free() takes any of them.
inline constexpr std::size_t kLargest = 1024;
// Per class and thread, in blocks of the smallest class (16 bytes): 256 KiB a class, 16 MiB in
// all. What a load frees beyond that goes back to the C library.
inline constexpr std::size_t kMostKept = 16384;

// A block of at least `size` bytes; throws std::bad_alloc when there is no memory.
void* Take(std::size_t size);
// Gives back a block from Take, with the size it was asked for.
void Give(void* block, std::size_t size) noexcept;
// The same when the size is not known.
void Give(void* block) noexcept;

}  // namespace engine::small_blocks
