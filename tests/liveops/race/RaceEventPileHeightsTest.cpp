#include <gtest/gtest.h>

#include <vector>

#include "liveops/race/ui/RaceEventBoxesPile.h"
#include "liveops/race/ui/RaceEventParticipantColumn.h"

namespace game {
namespace {

// The badge rides on the pile: 90 a box and a 30 gap, but never above 790 (nine boxes would
// make it 840); its climb takes half the harmonic sum of the new count, not of the boxes added.
TEST(RaceEventPileHeights, TheBadgeStopsAtItsTopAndClimbsByTheWholeCount) {
    struct Case {
        int boxes;
        float height;
        float climb;
    };
    const std::vector<Case> cases{
        {0, 55.0F, 0.0F},     {1, 120.0F, 0.5F},    {2, 210.0F, 0.75F},    {5, 480.0F, 1.1417F},
        {8, 750.0F, 1.3589F}, {9, 790.0F, 1.4145F}, {10, 790.0F, 1.4645F},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RaceEventPlaceWidgetV2::CalculateHeight(c.boxes), c.height) << c.boxes;
        EXPECT_NEAR(RaceEventPlaceWidgetV2::CalculatePlaceWidgetDuration(c.boxes), c.climb, 1e-3)
            << c.boxes;
    }
    // Each new box of the pile comes sooner than the one before: 0.5, 0.25, 0.167 s.
    EXPECT_DOUBLE_EQ(RaceEventBoxesPile::CalculateDelayForBox(0), 0.5);
    EXPECT_DOUBLE_EQ(RaceEventBoxesPile::CalculateDelayForBox(1), 0.25);
    EXPECT_NEAR(RaceEventBoxesPile::CalculateDelayForBox(2), 0.1667, 1e-4);
}

}  // namespace
}  // namespace game
