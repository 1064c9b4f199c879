#include "engine/core/SmallBlockCache.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace engine::small_blocks {
namespace {

constexpr std::size_t kClassBytes = 16;
constexpr std::size_t kClasses = kLargest / kClassBytes + 1;  // class 0 is never kept

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so the common paths read it without a guard.
struct Lists {
    FreeBlock* heads[kClasses];
    std::uint32_t counts[kClasses];
    bool armed;  // the reaper is registered for this thread
    bool gone;   // the reaper has run: blocks go to the C library from now on
};
constinit thread_local Lists lists{};

// Hands a thread's kept blocks back to the C library when the thread ends.
struct Reaper {
    Reaper() = default;
    Reaper(const Reaper&) = delete;
    Reaper& operator=(const Reaper&) = delete;
    ~Reaper() {
        lists.gone = true;
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* block = lists.heads[c]) {
                lists.heads[c] = block->next;
                std::free(block);
            }
            lists.counts[c] = 0;
        }
    }
};
thread_local Reaper reaper;

constexpr std::size_t ClassOf(std::size_t size) {
    return (size + kClassBytes - 1) / kClassBytes;
}

void* Allocate(std::size_t bytes) {
    while (true) {
        if (void* block = std::malloc(bytes)) {
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) {
            throw std::bad_alloc();
        }
        handler();
    }
}

// Registers the reaper (at its first use) on a thread's first new or kept block: a thread that
// only frees keeps blocks too.
void Arm() {
    lists.armed = true;
    static_cast<void>(&reaper);
}

void Push(void* block, std::size_t c) {
    auto* kept = static_cast<FreeBlock*>(block);
    kept->next = lists.heads[c];
    lists.heads[c] = kept;
    ++lists.counts[c];
}

// Apart, so that the common path saves no registers for the call.
[[gnu::noinline]] void PushFirst(void* block, std::size_t c) {
    Arm();
    Push(block, c);
}

void Keep(void* block, std::size_t c) {
    if (c == 0 || c >= kClasses || lists.gone || lists.counts[c] >= kMostKept / c) {
        std::free(block);
    } else if (!lists.armed) {
        PushFirst(block, c);
    } else {
        Push(block, c);
    }
}

}  // namespace

void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (c >= kClasses) {
        return Allocate(size);
    }
    if (lists.gone) {
        return Allocate(c * kClassBytes);
    }
    if (FreeBlock* block = lists.heads[c]) {
        lists.heads[c] = block->next;
        --lists.counts[c];
        return block;
    }
    if (!lists.armed) {
        Arm();
    }
    // The class's full size, so that any block of the class serves any request of it.
    return Allocate(c * kClassBytes);
}

void Give(void* block, std::size_t size) noexcept {
    if (block != nullptr) {
        Keep(block, ClassOf(size == 0 ? 1 : size));
    }
}

void Give(void* block) noexcept {
    // A class's blocks hold at least the class's size: one is kept by what it holds.
    if (block != nullptr) {
        Keep(block, ::malloc_usable_size(block) / kClassBytes);
    }
}

}  // namespace engine::small_blocks
