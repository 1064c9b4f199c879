#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SmallBlockCache.h"

namespace engine {
namespace {

using small_blocks::Give;
using small_blocks::Take;

// A kept block is handed out again for any size of its 16-byte class, so it must hold the
// largest of them, whichever size it was first taken or freed for.
TEST(SmallBlockCache, EveryBlockHoldsTheSizeItIsTakenFor) {
    const struct {
        std::size_t freedAs;  // the size first taken; 0: given back without its size
        std::size_t takenAs;  // a size of the same class taken next
    } cases[] = {
        {0, 16},      {1, 16},      {17, 32},     {17, 20},
        {1009, 1024}, {1024, 1017}, {1025, 1025}, {4096, 4000},
    };
    for (const auto& c : cases) {
        void* freed = Take(c.freedAs);
        if (c.freedAs == 0) {
            Give(freed);
        } else {
            Give(freed, c.freedAs);
        }
        void* taken = Take(c.takenAs);
        ASSERT_NE(taken, nullptr);
        EXPECT_GE(::malloc_usable_size(taken), c.takenAs) << c.freedAs << " then " << c.takenAs;
        std::memset(taken, 0xA5, c.takenAs);
        Give(taken, c.takenAs);
    }
}

// A block of the C library's own, smaller than its class, is never handed out for the class.
TEST(SmallBlockCache, ABlockGivenWithoutItsSizeIsKeptByWhatItHolds) {
    void* foreign = std::malloc(20);  // 24 usable bytes: less than the 32 of its size's class
    Give(foreign);
    std::vector<void*> taken;
    for (int i = 0; i < 8; ++i) {
        taken.push_back(Take(32));
        EXPECT_GE(::malloc_usable_size(taken.back()), 32u);
    }
    for (void* block : taken) {
        Give(block, 32);
    }
}

TEST(SmallBlockCache, AFreedBlockServesTheNextRequestOfItsClass) {
    void* first = Take(40);
    Give(first, 40);
    void* second = Take(48);
    EXPECT_EQ(second, first);
    Give(second);
    EXPECT_EQ(Take(33), first);
    Give(first, 33);
}

// Blocks move between threads, and a thread's kept blocks go back to the C library when it ends,
// also on a thread that only frees (a leak check sees any that did not).
TEST(SmallBlockCache, BlocksCrossThreadsAndOutliveTheThreadThatTookThem) {
    std::vector<void*> fromWorker;
    std::thread worker([&fromWorker] {
        for (std::size_t size = 1; size <= small_blocks::kLargest; size += 7) {
            fromWorker.push_back(Take(size));
        }
        Give(Take(64), 64);  // kept when the thread ends
    });
    worker.join();
    std::thread freeing([&fromWorker] {
        std::size_t size = 1;
        for (void* block : fromWorker) {
            std::memset(block, 0x5A, size);
            Give(block, size);
            size += 7;
        }
    });
    freeing.join();
    void* again = Take(16);
    std::memset(again, 0x3C, 16);
    Give(again, 16);
}

}  // namespace
}  // namespace engine
