#pragma once

#include <cstddef>

namespace engine {

// For a process's start: keeps `spare` bytes free at the top of the heap from now on and grows
// the heap by that much at once, asking the kernel to back the new room with huge pages. A load
// that fills megabytes then faults its memory in 2 MiB at a time instead of 4 KiB, and touched
// pages stay the process's instead of being handed back and faulted in again.
// Returns the bytes the kernel took the advice for: none where the allocator does not keep its
// heap at the program break (a sanitizer's allocator) or the kernel refuses.
std::size_t ReserveHeapOnHugePages(std::size_t spare);

}  // namespace engine
