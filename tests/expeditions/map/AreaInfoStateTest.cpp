/*
 * Checks SectionFor against a table in which each row gives a zone's facts and the one section
 * they must lead to.
 */
#include <gtest/gtest.h>

#include "expeditions/map/AreaInfoState.h"

namespace {

using game::AreaInfoFacts;
using game::AreaInfoSection;

TEST(AreaInfoState, PicksTheOneSectionTheZoneIsIn) {
    const struct {
        const char* name;
        // In order: level count, announced as coming, truck level met, zone reached, truck level
        // index and level needed. Not being reached wins over coming soon, and a coming zone with
        // levels is locked by progress even when the truck level is met.
        AreaInfoFacts facts;
        AreaInfoSection section;
    } cases[] = {
        {"open zone", {3, false, true, true, 0, 1}, AreaInfoSection::Unlocked},
        {"truck level 4 needed at index 2",
         {3, false, false, true, 2, 4},
         AreaInfoSection::LockedByTruckLevel},
        {"truck level 4 met at index 3", {3, false, true, true, 3, 4}, AreaInfoSection::Unlocked},
        {"met, but announced as coming",
         {3, true, true, true, 3, 4},
         AreaInfoSection::LockedByProgress},
        {"not reached", {3, false, false, false, 0, 4}, AreaInfoSection::LockedByProgress},
        {"reached, no levels, coming soon",
         {0, true, false, true, 0, 0},
         AreaInfoSection::ComingSoon},
        {"reached, no levels, not announced",
         {0, false, false, true, 0, 0},
         AreaInfoSection::LockedByProgress},
        {"not reached, coming soon",
         {0, true, false, false, 0, 0},
         AreaInfoSection::LockedByProgress},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::SectionFor(c.facts), c.section) << c.name;
    }
}

}  // namespace
