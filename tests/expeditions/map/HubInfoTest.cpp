/*
 * Checks which parts a hub's label shows for its state, and which viewport points count as visible
 * on the map.
 */
#include <gtest/gtest.h>

#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/MapViewport.h"

namespace {

TEST(HubInfoState, TheCurrentHubOnlySaysHereALockedOneIsADestinationAnOpenOneEnters) {
    const struct {
        // The values are here, unlocked and badge, in that order. Being at the hub hides all but
        // the you-are-here sign, even with a badge, and a badge gives the new icon only on an
        // unlocked hub.
        game::HubInfoState state;
        bool newIcon, here, enter, destination;
    } cases[] = {
        {{true, true, true}, false, true, false, false},
        {{false, true, true}, true, false, true, false},
        {{false, true, false}, false, false, true, false},
        {{false, false, true}, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "here " << c.state.here << ", unlocked "
                                        << c.state.unlocked << ", badge " << c.state.badge);
        EXPECT_EQ(c.state.ShowsNewIcon(), c.newIcon);
        EXPECT_EQ(c.state.ShowsYouAreHere(), c.here);
        EXPECT_EQ(c.state.ShowsEnterContent(), c.enter);
        EXPECT_EQ(c.state.ShowsDestination(), c.destination);
    }
}

// The edges themselves are off screen, and so is the band the map keeps free at the bottom.
TEST(MapViewport, OnlyPointsStrictlyInsideTheScreenAndAboveTheBottomBandCount) {
    const struct {
        engine::Vector2 viewport;
        bool onScreen;
    } cases[] = {
        {{0.5F, 0.05F}, false}, {{0.5F, 0.0501F}, true}, {{0.0F, 0.5F}, false},
        {{1.0F, 0.5F}, false},  {{0.5F, 1.0F}, false},   {{0.999F, 0.999F}, true},
    };
    for (const auto& c : cases) {
        // The band is 0.05 of the viewport height, so y = 0.05 still belongs to it while 0.0501 is
        // clear of it.
        EXPECT_EQ(game::IsOnMapScreen(c.viewport, 0.05F), c.onScreen)
            << c.viewport.x << ", " << c.viewport.y;
    }
}

}  // namespace
