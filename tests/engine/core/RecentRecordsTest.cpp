#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <vector>

#include "engine/core/RecentRecords.h"

namespace engine {
namespace {

// However many records come in, at least the newest `keep` stay in order, the newest last,
// and never more than twice `keep` are held.
TEST(RecentRecordsTest, KeepsTheNewestInOrderWithinTwiceItsCount) {
    constexpr std::size_t kKeep = 8;
    for (const std::size_t added : {0U, 1U, 8U, 15U, 16U, 17U, 100U, 1001U}) {
        SCOPED_TRACE(added);
        RecentRecords<std::size_t> records(kKeep);
        for (std::size_t i = 0; i < added; ++i) {
            records.Add(i);
        }
        const std::vector<std::size_t>& kept = records.Kept();
        EXPECT_EQ(records.Added(), added);
        EXPECT_LE(kept.size(), 2 * kKeep);
        EXPECT_GE(kept.size(), std::min(added, kKeep));
        std::vector<std::size_t> newest(kept.size());
        std::iota(newest.begin(), newest.end(), added - kept.size());
        EXPECT_EQ(kept, newest);
    }
}

}  // namespace
}  // namespace engine
