/*
 * Checks which waypoints the manager accepts, keeps and lets go by adding and removing them and
 * then reading its tracked list back. The tags in that list show what is left and in which order,
 * and a tracker pointer fetched by tag shows what becomes of the marker behind an entry. The last
 * test raises the cinematic events itself and reads the alpha of the whole layer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/world/waypoints/WaypointsFixture.h"

namespace game::waypoints_test {
namespace {

using ::testing::ElementsAre;

using WaypointManagerTest = WaypointsFixture;

TEST_F(WaypointManagerTest, RegistersItselfAndRefusesASecondWaypointForATagOrATarget) {
    EXPECT_EQ(provider.WaypointManager(), manager);
    engine::Transform& door = TargetBehind();
    engine::Transform& chest = TargetBehind(0.0F, 3.0F);
    manager->AddWaypoint("door", &door, WaypointType::Objective, nullptr, false);
    struct Case {
        const char* tag;
        engine::Transform* target;
        bool added;
    };
    const Case cases[] = {
        {"door", &chest, false},  // the tag is tracked
        {"other", &door, false},  // the target is tracked under another tag
        {"door", &door, false},   {"chest", &chest, true},
        {"none", nullptr, false},  // nothing to point at: warned
    };
    // The rows build on one another, so the size is taken afresh for each. The first row offers
    // chest under a used tag; the fourth can add chest only if that refusal left no claim on the
    // target.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto before = manager->TrackedWaypoints().size();
        manager->AddWaypoint(c.tag, c.target, WaypointType::Chest, nullptr, false);
        EXPECT_EQ(manager->TrackedWaypoints().size(), before + (c.added ? 1 : 0));
    }
    EXPECT_THAT(Tags(), ElementsAre("door", "chest"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "waypoint \"none\" has no target"));
}

TEST_F(WaypointManagerTest, ARemovedWaypointGivesItsTrackerBackToThePool) {
    for (const char* tag : {"a", "b", "c"}) {
        manager->AddWaypoint(tag, &TargetBehind(), WaypointType::Item, nullptr, false);
    }
    ASSERT_THAT(Tags(), ElementsAre("a", "b", "c"));
    // Fetched before the removal, because afterwards the lookup by tag gives null.
    WaypointTracker* first = TrackerOf("a");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(TrackerOf("c"), first);

    manager->RemoveWaypoint("a", false);
    manager->RemoveWaypoint("unknown", true);  // nothing happens
    Run(kFrame);
    EXPECT_THAT(Tags(), ElementsAre("b", "c"));
    EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "back in the pool";
    // Four trackers were made and only b and c still hold one, so d has more than one to draw from
    // and must get the one just given back.
    manager->AddWaypoint("d", &TargetBehind(), WaypointType::Item, nullptr, false);
    EXPECT_EQ(TrackerOf("d"), first);
}

TEST_F(WaypointManagerTest, RemovingATypeTakesEveryWaypointOfItNeighboursToo) {
    // Two chests stand side by side because a loop that steps on after erasing the first would
    // skip the second.
    const struct {
        const char* tag;
        WaypointType type;
    } added[] = {{"chest 1", WaypointType::Chest},
                 {"chest 2", WaypointType::Chest},
                 {"item", WaypointType::Item},
                 {"chest 3", WaypointType::Chest}};
    for (const auto& waypoint : added) {
        manager->AddWaypoint(waypoint.tag, &TargetBehind(), waypoint.type, nullptr, false);
    }
    manager->RemoveWaypoints(WaypointType::Chest, false);
    EXPECT_THAT(Tags(), ElementsAre("item"));
    manager->RemoveWaypoints(WaypointType::Enemy, true);
    EXPECT_THAT(Tags(), ElementsAre("item"));
}

TEST_F(WaypointManagerTest, ATargetGoneFreesItsTrackerButKeepsTheTagUntilRemoved) {
    engine::Transform& crate = TargetBehind();
    manager->AddWaypoint("crate", &crate, WaypointType::Item, nullptr, false);
    WaypointTracker* tracker = TrackerOf("crate");
    crate.gameObject()->Destroy();
    Run(2 * kFrame);
    EXPECT_FALSE(tracker->gameObject()->ActiveSelf());
    // The new target is a different object, so only the held tag can cause the refusal.
    manager->AddWaypoint("crate", &TargetBehind(), WaypointType::Item, nullptr, false);
    EXPECT_EQ(manager->TrackedWaypoints().size(), 1U) << "the tag is still held";
    manager->RemoveWaypoint("crate", true);
    EXPECT_TRUE(manager->TrackedWaypoints().empty());
}

TEST_F(WaypointManagerTest, TheLayerIsHiddenThroughTheIntroCinematic) {
    EXPECT_FLOAT_EQ(layer->Alpha(), 1.0F);
    // No frame runs between raising and reading, so the alpha has to change inside the call.
    cinematics.start.Raise();
    EXPECT_FLOAT_EQ(layer->Alpha(), 0.0F);
    cinematics.end.Raise();
    EXPECT_FLOAT_EQ(layer->Alpha(), 1.0F);

    // The alpha is 1 at this point, so a handler still subscribed would show up as 0.
    manager->gameObject()->SetActive(false);
    cinematics.start.Raise();
    EXPECT_FLOAT_EQ(layer->Alpha(), 1.0F) << "a disabled layer no longer listens";
}

}  // namespace
}  // namespace game::waypoints_test
