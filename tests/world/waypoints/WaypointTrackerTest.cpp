/*
 * Follows a single marker through frames: when it shows, where it sits at the screen edge, how it
 * is turned, when it pulses and how it goes back to the pool. Tests place a target relative to the
 * camera and player at the origin, add a waypoint for it, step the clock and read the tracker that
 * the manager assigned. Table-driven tests reuse one tag, so each row removes its waypoint and
 * runs a frame before the next row adds its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/camera/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/world/waypoints/WaypointsFixture.h"

namespace game::waypoints_test {
namespace {

using WaypointTrackerTest = WaypointsFixture;

TEST_F(WaypointTrackerTest, ATargetOnScreenHasNoMarkerAndLeavingTheScreenFadesItIn) {
    engine::Transform& door = TargetAt({0.0F, 0.0F, 10.0F});
    manager->AddWaypoint("door", &door, WaypointType::Objective, nullptr, false);
    WaypointTracker* tracker = TrackerOf("door");
    // Runs 30 frames, the full length of the fade, so a marker wrongly fading in would be clearly
    // visible by now.
    Run(0.5F);
    EXPECT_FALSE(tracker->IsVisible());
    EXPECT_NEAR(tracker->GetAlpha(), 0.0F, 1e-4F);

    door.SetPosition({0.0F, 0.0F, -10.0F});
    // Runs 15 frames, about half of the fade. The wide bounds below leave room for the curve of
    // the fade and for the frame in which it starts.
    Run(0.25F);
    EXPECT_TRUE(tracker->IsVisible());
    EXPECT_GT(tracker->GetAlpha(), 0.2F);
    EXPECT_LT(tracker->GetAlpha(), 0.8F) << "halfway through the 0.5 s fade";
    // Together with the 0.25 s above this makes 0.55 s, just past the end of the fade.
    Run(0.3F);
    EXPECT_NEAR(tracker->GetAlpha(), 1.0F, 1e-4F);
    // Straight behind: mirrored to the lower left, kept inside the margins.
    const engine::Vector3 at = tracker->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 70.0F);
    EXPECT_FLOAT_EQ(at.y, 380.0F);
}

TEST_F(WaypointTrackerTest, TheMarkerTurnsAwayFromTheScreenCentre) {
    engine::Transform& target = TargetAt({100.0F, 0.0F, 10.0F});
    manager->AddWaypoint("east", &target, WaypointType::Simple, nullptr, false);
    Run(kFrame);
    WaypointTracker* tracker = TrackerOf("east");
    const engine::Vector3 at = tracker->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 1920.0F - 70.0F);
    // The angle from the screen centre (960, 540) to the marker, in degrees, less 90 because an
    // unturned marker points up. A marker at the right edge at height 540 gives 0 - 90 = -90.
    const float expected = std::atan2(at.y - 540.0F, at.x - 960.0F) * 57.29578F - 90.0F;
    const engine::Vector3 euler = tracker->transform()->EulerAngles();
    // Angles that differ by whole turns are equal here: a reading of 270 against an expected -90
    // differs by 360, and the remainder is 0.
    EXPECT_NEAR(std::remainder(euler.z - expected, 360.0F), 0.0F, 1e-2F);
}

// Whatever moved between two frames, a shown marker is back at the screen edge by its target,
// turned away from the centre, after the next.
TEST_F(WaypointTrackerTest, AShownMarkerIsPlacedAndTurnedAgainAfterAnyChangeOfItsChain) {
    // Knocks a transform out of place in both position and rotation. Used on the layer, it carries
    // the marker along without touching the marker's own local values.
    const auto shove = [](engine::Transform& transform) {
        transform.SetPosition(transform.Position() + engine::Vector3(0.0F, 40.0F, 0.0F));
        transform.SetLocalRotation(engine::Quaternion::Euler(0.0F, 0.0F, 30.0F));
    };
    const struct {
        const char* change;
        std::function<void(WaypointTracker&, engine::Transform& target)> move;
        // The x where the marker must end up: 1850 for a target on the right, 70 for one on the
        // left.
        float edgeX;
    } cases[] = {
        {"nothing", [](auto&, auto&) {}, 1920.0F - 70.0F},
        {"the target goes to the other side",
         [](auto&, engine::Transform& target) {
             target.SetPosition({-100.0F, 0.0F, 10.0F});
         },
         70.0F},
        {"the marker itself", [&](WaypointTracker& tracker, auto&) { shove(*tracker.transform()); },
         1920.0F - 70.0F},
        {"the layer above", [&](auto&, auto&) { shove(*layer->transform()); }, 1920.0F - 70.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The rows share one layer and a row may shove it, so it is put back first; otherwise the
        // result would depend on the order of the rows.
        layer->transform()->SetLocalPosition(engine::Vector3::zero);
        layer->transform()->SetLocalRotation(engine::Quaternion::identity);
        engine::Transform& target = TargetAt({100.0F, 0.0F, 10.0F});
        manager->AddWaypoint("marked", &target, WaypointType::Simple, nullptr, false);
        WaypointTracker& tracker = *TrackerOf("marked");
        // The first frame places the marker, the change follows, and the second frame must place
        // it again. A tracker that skipped the work because its target had not moved would fail
        // the rows that shove the marker or the layer.
        Run(kFrame);
        c.move(tracker, target);
        Run(kFrame);
        const engine::Vector3 at = tracker.transform()->Position();
        EXPECT_NEAR(at.x, c.edgeX, 1e-2F);
        // Derived from where the marker really is, so no fixed height is needed. On the left edge
        // at height 540 the direction is 180 degrees and the expected turn 90.
        const float expected = std::atan2(at.y - 540.0F, at.x - 960.0F) * 57.29578F - 90.0F;
        const float z = tracker.transform()->EulerAngles().z;
        EXPECT_NEAR(std::remainder(z - expected, 360.0F), 0.0F, 1e-2F);
        // The tag must be free before the next row: a second add under a tracked tag is refused,
        // and the lookup would then return the tracker of the old target.
        manager->RemoveWaypoint("marked", false);
        Run(kFrame);
    }
}

// Whatever turned between two frames, the secondary image is upright on screen after the next.
TEST_F(WaypointTrackerTest, TheSecondaryImageIsUprightAgainAfterAnyTurnOfItsChain) {
    // The image hangs under the marker and inherits its turn, so it stays upright only if the
    // tracker counters that turn.
    const auto imageUnder = [&](WaypointTracker& tracker) {
        engine::GameObject* object = world.CreateGameObject("Secondary");
        object->AddComponent<engine::RectTransform>();
        object->transform()->SetParent(tracker.transform(), false);
        return object->AddComponent<engine::Image>();
    };
    const auto tilt = [](engine::Transform& transform) {
        transform.SetLocalRotation(engine::Quaternion::Euler(0.0F, 0.0F, 30.0F));
    };
    // Hangs under the layer and is tilted before any tracker knows it. When it is swapped in, a
    // tracker that relied on the angle it last gave its former image would leave this one tilted.
    engine::GameObject* spareObject = world.CreateGameObject("Spare");
    spareObject->AddComponent<engine::RectTransform>();
    spareObject->transform()->SetParent(layer->transform(), false);
    tilt(*spareObject->transform());
    engine::Image* spare = spareObject->AddComponent<engine::Image>();
    const struct {
        const char* change;
        // Where the target starts: x = 100 puts it off screen and shows the marker, x = 0 in front
        // of the camera keeps the marker hidden. The image must be upright in both cases.
        engine::Vector3 target;
        std::function<void(WaypointTracker&, engine::Transform& target)> turn;
    } cases[] = {
        {"nothing, marker shown", {100.0F, 0.0F, 10.0F}, [](auto&, auto&) {}},
        {"nothing, marker hidden", {0.0F, 0.0F, 10.0F}, [](auto&, auto&) {}},
        {"the marker points elsewhere",
         {100.0F, 0.0F, 10.0F},
         [](auto&, engine::Transform& target) {
             target.SetPosition({-100.0F, 0.0F, 10.0F});
         }},
        {"the image itself, marker hidden",
         {0.0F, 0.0F, 10.0F},
         [&](WaypointTracker& tracker, auto&) { tilt(*tracker.secondaryImage->transform()); }},
        {"the layer above, marker hidden",
         {0.0F, 0.0F, 10.0F},
         [&](auto&, auto&) { tilt(*layer->transform()); }},
        {"another image, tilted before, marker hidden",
         {0.0F, 0.0F, 10.0F},
         [&](WaypointTracker& tracker, auto&) { tracker.secondaryImage = spare; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Undoes the tilt of the row before, which the image would otherwise inherit.
        layer->transform()->SetLocalRotation(engine::Quaternion::identity);
        engine::Transform& target = TargetAt(c.target);
        manager->AddWaypoint("marked", &target, WaypointType::Simple, nullptr, false);
        WaypointTracker& tracker = *TrackerOf("marked");
        // Trackers come from a pool and may still carry the image from an earlier row, so one is
        // made only when none is set.
        if (tracker.secondaryImage.Get() == nullptr) {
            tracker.secondaryImage = imageUnder(tracker);
        }
        Run(kFrame);
        c.turn(tracker, target);
        Run(kFrame);
        // The rotation in the world, not the local one: with a turned parent, an upright image has
        // a local rotation that is not identity.
        const engine::Quaternion onScreen = tracker.secondaryImage->transform()->Rotation();
        EXPECT_NEAR(engine::Quaternion::Angle(onScreen, engine::Quaternion::identity), 0.0F, 1e-2F);
        manager->RemoveWaypoint("marked", false);
        Run(kFrame);
    }
}

TEST_F(WaypointTrackerTest, TheHeightThresholdOfTheTypeDecidesWhetherAMarkerShows) {
    const struct {
        WaypointType type;
        float height;
        bool shown;
    } cases[] = {
        {WaypointType::Chest, 25.0F, false},
        {WaypointType::Chest, -19.0F, true},
        {WaypointType::ZombieNestBarrel, 99.0F, true},
        {WaypointType::ZombieNestBarrel, -99.0F, true},
        {WaypointType::ZombieNestBarrel, 100.0F, false},  // strictly below the threshold
        {WaypointType::Objective, 20.0F, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.height);
        // The target is behind the camera and so off screen in every row, which leaves the height
        // and the type to decide. The barrel rows at 99, -99 and 100 show that the sign does not
        // matter and that the limit itself is excluded.
        manager->AddWaypoint("marked", &TargetBehind(c.height), c.type, nullptr, false);
        WaypointTracker* tracker = TrackerOf("marked");
        // Longer than the 0.5 s fade, so the alpha has settled at 0 or 1.
        Run(0.6F);
        EXPECT_EQ(tracker->IsVisible(), c.shown);
        EXPECT_NEAR(tracker->GetAlpha(), c.shown ? 1.0F : 0.0F, 1e-4F);
        manager->RemoveWaypoint("marked", false);
        Run(kFrame);
    }
}

TEST_F(WaypointTrackerTest, AFarPulsatingTargetPulsesAndANearOneIdles) {
    const struct {
        float distance;
        WaypointState state;
    } cases[] = {
        {30.0F, WaypointState::Pulsating},
        {10.0F, WaypointState::Idle},
        {25.0F, WaypointState::Unknown},  // exactly at the start distance nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Straight behind the player at the origin, so the z offset alone is the distance.
        manager->AddWaypoint("barrel", &TargetAt({0.0F, 0.0F, -c.distance}),
                             WaypointType::ZombieNestBarrel, nullptr, true);
        Run(kFrame);
        // A tracker may have served an earlier row, so Unknown in the last row also means that no
        // Pulsating or Idle state was carried over.
        EXPECT_EQ(TrackerOf("barrel")->State(), c.state);
        manager->RemoveWaypoint("barrel", false);
        Run(kFrame);
    }
    // At this distance the first row pulsed; here the last argument is false and the state must
    // stay untouched.
    manager->AddWaypoint("still", &TargetAt({0.0F, 0.0F, -30.0F}), WaypointType::Chest, nullptr,
                         false);
    Run(kFrame);
    EXPECT_EQ(TrackerOf("still")->State(), WaypointState::Unknown) << "pulsation off";
}

TEST_F(WaypointTrackerTest, RemovingAWaypointHidesItsTrackerAndReturnsItToThePool) {
    manager->AddWaypoint("loot", &TargetBehind(), WaypointType::Item, nullptr, false);
    WaypointTracker* tracker = TrackerOf("loot");
    Run(kFrame);
    int completions = 0;
    // Only one frame has passed and the fade is still under way, yet the marker already counts as
    // visible: the flag follows the request, not the alpha.
    tracker->ToggleVisibility(true, true, [&] { ++completions; });
    EXPECT_EQ(completions, 0) << "already visible: nothing, not even the completion";
    manager->RemoveWaypoint("loot", true);
    // Read with no frame in between, so the flag must drop during the removal itself; the object
    // is checked for being inactive only after time has passed.
    EXPECT_FALSE(tracker->IsVisible());
    Run(0.6F);
    EXPECT_FALSE(tracker->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::waypoints_test
