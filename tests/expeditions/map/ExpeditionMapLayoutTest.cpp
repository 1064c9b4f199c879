/*
 * Checks where the expedition map puts its hub and zone nodes, how tall its content is and how far
 * it scrolls to show a node. Of turns the list of maps into positions, with y growing upwards, and
 * ContentYFor turns a node's y into a content position.
 */
#include <gtest/gtest.h>

#include "expeditions/map/ExpeditionMapLayout.h"

namespace {

using game::ExpeditionMapLayout;
using Zone = game::ExpeditionZoneName;

// Maps A and B shown, C hidden with a zone that can never open: the height counts two hub
// blocks and three zones, while every zone still gets its node, alternating sides.
TEST(ExpeditionMapLayout, CountsShownHubsAndUnlockableZonesAndPlacesEveryNode) {
    const std::vector<ExpeditionMapLayout::Map> maps = {
        {true, 0.0F, {{Zone::VacationDistrict, true}, {Zone::ShoppingMall, true}}},
        {true, 0.0F, {{Zone::TrainCrash, true}}},
        {false, 0.0F, {{Zone::MilitaryBase, false}}},
    };

    const ExpeditionMapLayout layout = ExpeditionMapLayout::Of(maps);

    EXPECT_FLOAT_EQ(layout.contentHeight, 4376.0F);
    ASSERT_EQ(layout.hubs.size(), 2U);
    EXPECT_EQ(layout.hubs[0].position, engine::Vector2(0.0F, 630.0F));
    EXPECT_EQ(layout.hubs[1].mapIndex, 1);
    EXPECT_EQ(layout.hubs[1].position, engine::Vector2(0.0F, 2448.0F)) << "index 1 adds 150";
    ASSERT_EQ(layout.zones.size(), 4U);
    // Sides go on alternating across maps instead of starting again at -200. The hidden map gets
    // no hub block in between, so its zone stands 3760 - 3254 = 506 above the last one, the same
    // step as 1792 - 1286 inside the first map.
    const std::vector<std::pair<Zone, engine::Vector2>> expected = {
        {Zone::VacationDistrict, {-200.0F, 1286.0F}},
        {Zone::ShoppingMall, {200.0F, 1792.0F}},
        {Zone::TrainCrash, {-200.0F, 3254.0F}},
        {Zone::MilitaryBase, {200.0F, 3760.0F}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.zones[i].zone, expected[i].first) << i;
        EXPECT_EQ(layout.zones[i].position, expected[i].second) << i;
    }
}

TEST(ExpeditionMapLayout, AHubsOwnOffsetMovesItAndEverythingAboveIt) {
    // Without the offset the hub is at 630 and the zone at 1286, so 40 is added to both.
    const ExpeditionMapLayout layout =
        ExpeditionMapLayout::Of({{true, 40.0F, {{Zone::VacationDistrict, true}}}});

    EXPECT_EQ(layout.hubs[0].position, engine::Vector2(0.0F, 670.0F));
    EXPECT_EQ(layout.zones[0].position, engine::Vector2(-200.0F, 1326.0F));
}

// The content y is the offset minus the node's y, so an offset of 520 gives 520 - 1286 = -766.
TEST(ExpeditionMapLayout, JumpsBringTheNodeToItsOffsetAboveTheViewportBottom) {
    const struct {
        float offset;
        float nodeY;
        float contentY;
    } cases[] = {
        {ExpeditionMapLayout::kOpenJumpOffset, 1792.0F, -1532.0F},
        {ExpeditionMapLayout::kZoneScrollOffset, 1286.0F, -766.0F},
        {ExpeditionMapLayout::kHubScrollOffset, 630.0F, 110.0F},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ExpeditionMapLayout::ContentYFor(c.offset, c.nodeY), c.contentY)
            << c.offset;
    }
}

}  // namespace
