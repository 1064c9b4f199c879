#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/HeapReserve.h"

namespace engine {
namespace {

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool hugePages = false;
};

// The process's mappings, each with whether it is advised for huge pages ("hg").
std::vector<Mapping> Mappings() {
    std::vector<Mapping> mappings;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        if (line.rfind("VmFlags:", 0) == 0 && !mappings.empty()) {
            mappings.back().hugePages = (line + " ").find(" hg ") != std::string::npos;
            continue;
        }
        std::istringstream fields(line);
        std::string range;
        fields >> range;
        const auto dash = range.find('-');
        if (dash == std::string::npos || range.find(':') != std::string::npos) {
            continue;
        }
        Mapping mapping;
        mapping.start = std::stoull(range.substr(0, dash), nullptr, 16);
        mapping.end = std::stoull(range.substr(dash + 1), nullptr, 16);
        mappings.push_back(mapping);
    }
    return mappings;
}

bool AdvisedForHugePages(const std::vector<Mapping>& mappings, const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (const Mapping& mapping : mappings) {
        if (at >= mapping.start && at < mapping.end) {
            return mapping.hugePages;
        }
    }
    return false;
}

// The room is made and advised at once, and the allocations that follow land in it: a room
// that the allocator did not keep at its top, or advice over the wrong range, fails this.
TEST(HeapReserveTest, LaterAllocationsLandInTheAdvisedRoom) {
    constexpr std::size_t kSpare = 8 << 20;
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps no heap at the program break";
#endif
    const std::size_t advised = ReserveHeapOnHugePages(kSpare);
    EXPECT_GE(advised, kSpare - (4 << 20));
    EXPECT_EQ(advised % (2 << 20), 0U);

    // As much as the room holds, in small blocks: the first fill what the heap had free below
    // the room and the room's head below its first whole huge page; most land in the advice.
    constexpr std::size_t kBlock = 8 << 10;
    std::vector<void*> blocks;
    for (std::size_t filled = 0; filled < kSpare; filled += kBlock) {
        void* block = std::malloc(kBlock);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5A, kBlock);
        blocks.push_back(block);
    }
    const std::vector<Mapping> mappings = Mappings();
    std::size_t advisedBytes = 0;
    for (void* block : blocks) {
        advisedBytes += AdvisedForHugePages(mappings, block) ? kBlock : 0;
        std::free(block);
    }
    EXPECT_GE(advisedBytes, advised / 2);
}

}  // namespace
}  // namespace engine
