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

    std::vector<void*> blocks;
    for (int i = 0; i < 256; ++i) {
        void* block = std::malloc(8 << 10);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5A, 8 << 10);
        blocks.push_back(block);
    }
    const std::vector<Mapping> mappings = Mappings();
    int advisedBlocks = 0;
    for (void* block : blocks) {
        advisedBlocks += AdvisedForHugePages(mappings, block) ? 1 : 0;
        std::free(block);
    }
    // The first blocks may still fit below the room, in the heap as it was.
    EXPECT_GE(advisedBlocks, 128);
}

}  // namespace
}  // namespace engine
