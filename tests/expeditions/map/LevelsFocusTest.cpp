/*
 * Checks which level card the list turns to when it opens, whether it scrolls there or jumps, how
 * long a scroll takes and in what order cards pop in.
 */
#include <gtest/gtest.h>

#include "expeditions/map/levels/LevelsFocus.h"

namespace {

using game::LevelsFocus;
using Zone = game::ExpeditionZoneName;

TEST(LevelsFocus, TheFirstZoneGuidesEarlyPlayersOtherZonesJumpUnlessForced) {
    const struct {
        const char* name;
        Zone zone;
        // -1 stands for no request, and the highest index is used instead.
        int requested;
        int highest;
        bool forced;
        LevelsFocus focus;
    } cases[] = {
        {"first zone, early, no request", Zone::VacationDistrict, -1, 3, false, {3, true}},
        {"first zone, from index 5 on", Zone::VacationDistrict, -1, 5, false, {5, false}},
        {"first zone, a requested level", Zone::VacationDistrict, 1, 7, false, {1, true}},
        {"other zone from the map", Zone::ShoppingMall, -1, 2, false, {2, false}},
        {"other zone, forced", Zone::ShoppingMall, 1, 2, true, {1, true}},
        {"other zone, requested, not forced", Zone::ShoppingMall, 1, 2, false, {1, false}},
    };
    for (const auto& c : cases) {
        const LevelsFocus focus = LevelsFocus::Decide(c.zone, c.requested, c.highest, 10, c.forced);
        EXPECT_EQ(focus.index, c.focus.index) << c.name;
        EXPECT_EQ(focus.smooth, c.focus.smooth) << c.name;
    }
}

// Distance divided by 800 gives the seconds, whatever the sign: 400 gives 0.5. 51 would give about
// 0.06 and is raised to 0.42, 2000 would give 2.5 and is cut to 1.2, and up to 50 there is no
// timed scroll.
TEST(LevelsFocus, ScrollsTakeTheDistanceOver800WithinLimitsAndNoneForShortOnes) {
    const struct {
        float distance;
        std::optional<float> seconds;
    } cases[] = {
        {50.0F, std::nullopt}, {-50.0F, std::nullopt}, {51.0F, 0.42F}, {800.0F, 1.0F},
        {-800.0F, 1.0F},       {2000.0F, 1.2F},        {400.0F, 0.5F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelsFocus::ScrollDuration(c.distance), c.seconds) << c.distance;
    }
}

// The three slots start 0.05 apart and slide to stay in the list, so focus 4 of 5 shows 2, 3, 4.
// With two cards the slots cover -1, 0 and 1, so card 0 starts at 0.05.
TEST(LevelsFocus, PopsInThreeCardsAroundTheFocusKeptInsideTheList) {
    using PopIns = std::vector<std::pair<int, float>>;
    EXPECT_EQ(LevelsFocus::PopIns(0, 5), (PopIns{{0, 0.0F}, {1, 0.05F}, {2, 0.1F}}));
    EXPECT_EQ(LevelsFocus::PopIns(4, 5), (PopIns{{2, 0.0F}, {3, 0.05F}, {4, 0.1F}}));
    EXPECT_EQ(LevelsFocus::PopIns(2, 5), (PopIns{{1, 0.0F}, {2, 0.05F}, {3, 0.1F}}));
    // A missing card keeps its slot's delay.
    EXPECT_EQ(LevelsFocus::PopIns(1, 2), (PopIns{{0, 0.05F}, {1, 0.1F}}));
}

}  // namespace
