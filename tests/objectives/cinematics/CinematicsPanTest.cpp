/*
 * Tests the cinematics service's camera pans and follow sequences on a rig of fakes. A pan goes to
 * its target, raises the arrival event, holds, returns to the cached player follow and raises the
 * end event, with a fade around both jumps where map bounds require it. The rig logs input, UI and
 * update switches as text in steps, so tests can compare their order, while the camera and cover
 * fakes record follows and fades. Time advances through Frames or SecondsUntil, which runs until a
 * condition holds and returns the seconds taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "objectives/Objective.h"
#include "objectives/cinematics/CinematicsRig.h"
#include "support/FakeLocalization.h"
#include "world/waypoints/WaypointManagerProvider.h"

namespace cinematics_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Counts its camera pans' arrival and return.
class PannedObjective : public Objective {
public:
    void OnCameraPanned() override { ++panned; }
    int panned = 0;
};

class CinematicsPan : public CinematicsRig {
protected:
    CinematicsPan() {
        // Both events are merely counted. The scoped subscriptions are kept in a member because
        // letting go of them would end the counting.
        subscriptions.emplace_back(service->OnCameraFocusObjectiveArrive(), [this] { ++arrivals; });
        subscriptions.emplace_back(service->OnCameraFocusObjectiveEnd(), [this] { ++ends; });
    }
    engine::Transform& Target(const char* name, const engine::Vector3& at) {
        engine::Transform* target = world().CreateGameObject(name)->transform();
        target->SetPosition(at);
        return *target;
    }
    // The player's own follow, cached by the camera to come back to.
    void FollowPlayer() {
        camera->SetFollowTarget(*playerObject->transform(), &playerConfig, false, false, false);
        camera->follows.clear();
    }
    // half is measured from the center: a bound at x = 10 with half 4 reaches from 6 to 14. Height
    // is fixed at 10 up and down.
    MapBounds Bound(const engine::Vector3& center, float half) {
        MapBounds bound;
        bound.center = center;
        bound.extents = {half, 10.0f, half};
        return bound;
    }
    // IsCameraPanning is also false before a delayed pan sets off, so the end event and the
    // restored updates are required as well. A test that runs several pans must set ends to 0
    // before each one, or this is true too early.
    bool PanOver() const { return !service->IsCameraPanning() && ends > 0 && Settled(); }
    bool Settled() const { return updates.active; }

    CameraFollowTargetConfig playerConfig;
    int arrivals = 0;
    int ends = 0;
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(CinematicsPan, TheHoldLastsByTheDistanceToTheTarget) {
    struct Case {
        float distance;
        float p;  // the pan duration P
    };
    // At speed 12 a distance of 5 counts as 10, 15 as itself and 30 as 20. From arrival to end
    // that makes 0.9 x 0.833 + 0.3 = 1.05 s for the nearest target and 1.8 s for the farthest.
    const Case cases[] = {{5.0f, 10.0f / 12.0f}, {15.0f, 15.0f / 12.0f}, {30.0f, 20.0f / 12.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_FLOAT_EQ(CinematicsService::PanDuration(c.distance, 12.0f), c.p);
        FollowPlayer();
        arrivals = ends = 0;
        service->PlayCameraPan(camera, Target("Gate", {c.distance, 0.0f, 0.0f}), {});
        // Runs up to the arrival, so that the next measurement starts there and leaves out the
        // travel time.
        SecondsUntil([&] { return arrivals > 0; });
        // From the arrival: P x 0.2, the config's hold (0), P x 0.7 and the 0.3 s cover.
        EXPECT_NEAR(SecondsUntil([&] { return ends > 0; }), 0.9f * c.p + 0.3f, 2 * kFrame);
        SecondsUntil([&] { return PanOver(); });
        EXPECT_EQ(camera->followed, playerObject->transform());
    }
}

// Both ends in one map bound glide; different bounds, or a map without any, fade around
// both jumps.
TEST_F(CinematicsPan, FadesUnlessBothEndsShareAMapBound) {
    struct Case {
        const char* name;
        std::vector<MapBounds> bounds;
        bool fades;
    };
    // The gate stands at x = 10. One bound of half 20 spans -20 to 20 and takes it in together
    // with the origin; the two of half 4 span -4 to 4 and 6 to 14, so the gate lies in the second
    // alone.
    const Case cases[] = {
        {"one bound", {Bound({0, 0, 0}, 20.0f)}, false},
        {"two bounds", {Bound({0, 0, 0}, 4.0f), Bound({10, 0, 0}, 4.0f)}, true},
        {"no bounds", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map.bounds = c.bounds;
        cover->shows.clear();
        cover->hides.clear();
        FollowPlayer();
        ends = 0;
        steps.clear();
        service->PlayCameraPan(camera, Target("Gate", {10.0f, 0.0f, 0.0f}), {});
        SecondsUntil([&] { return PanOver(); });
        ASSERT_GE(camera->follows.size(), 2U);
        EXPECT_EQ(camera->follows[0][1], c.fades) << "the jump to the target snaps behind it";
        EXPECT_EQ(camera->follows[1][1], c.fades) << "so does the jump back";
        const std::vector<float> covered =
            c.fades ? std::vector<float>{0.3f, 0.3f} : std::vector<float>{};
        EXPECT_EQ(cover->shows, covered);
        EXPECT_EQ(cover->hides, covered);
        // One lock and one release for each of the two covered jumps; a gliding pan leaves the UI
        // alone.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "ui locked"), c.fades ? 2 : 0);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "ui interactable"), c.fades ? 2 : 0);
    }
}

TEST_F(CinematicsPan, APanToAnObjectTurnsInputOffForItsWholeLength) {
    FollowPlayer();
    service->PlayCameraPan(camera, Target("Gate", {5.0f, 0.0f, 0.0f}), {});
    SecondsUntil([&] { return PanOver(); });
    ASSERT_GE(steps.size(), 2U);
    EXPECT_EQ(steps[0], "input off");
    EXPECT_EQ(steps[1], "updates off");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "input off"), 1);
    EXPECT_EQ(steps.back(), "updates on");
    // Input comes back before the updates do, and the reset must follow the switch directly.
    const auto on = std::find(steps.begin(), steps.end(), "input on");
    ASSERT_NE(on, steps.end());
    EXPECT_EQ(*(on + 1), "input reset");
}

TEST_F(CinematicsPan, AnObjectivePanKeepsInputUnlessTheRemoteConfigForbidsIt) {
    test_support::FakeLocalization texts;
    WaypointManagerProvider waypoints;
    engine::GameObject* object = world().CreateGameObject("Objective");
    auto* objective = object->AddComponent<PannedObjective>();
    objective->Construct(saves, texts, *service, configs.service, waypoints, objectives, compass);
    objective->SetFollowTarget(&Target("Pump", {5.0f, 0.0f, 0.0f}));
    for (bool forbidden : {false, true}) {
        SCOPED_TRACE(forbidden);
        // The service reads the flag when a pan is requested, so both settings run on one rig.
        // Counters and steps are reset each round to keep the first pan out of the second one's
        // checks.
        configs.service.RemoteGameConfig().disableMovementInObjectiveCameraPan = forbidden;
        FollowPlayer();
        ends = 0;
        steps.clear();
        objective->panned = 0;
        service->PlayObjectiveCameraPan(camera, *objective, {});
        SecondsUntil([&] { return PanOver(); });
        EXPECT_EQ(objective->panned, 1);
        if (forbidden) {
            EXPECT_EQ(steps.front(), "input off");
            EXPECT_THAT(steps, Contains("input reset"));
        } else {
            EXPECT_EQ(steps.front(), "input on");
            EXPECT_THAT(steps, Not(Contains("input off")));
        }
    }
}

TEST_F(CinematicsPan, APositionPanDestroysItsPanTransformAndShowsThePlayerAgain) {
    FollowPlayer();
    int reached = 0;
    service->PlayCameraPan(
        camera, {3.0f, 0.0f, 3.0f}, {}, [&] { ++reached; }, true);
    SecondsUntil([&] { return arrivals > 0; });
    engine::Transform* pan = camera->followed;
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->gameObject()->Name(), "PanTransform");
    EXPECT_EQ(pan->Position(), engine::Vector3(3.0f, 0.0f, 3.0f));
    // The raw pointer must not be used once the pan is over, since its object is destroyed. The
    // Ref yields null from then on, which is how the destruction is observed.
    const engine::Ref<engine::Transform> watched(pan);
    SecondsUntil([&] { return PanOver(); });
    Frames(2);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(watched.Get(), nullptr);
    ASSERT_FALSE(visibility.targets.empty());
    EXPECT_EQ(visibility.targets.back(), playerObject->transform());
}

TEST_F(CinematicsPan, ASecondPanIsRefusedFromTheFirstOnesRequest) {
    FollowPlayer();
    CameraFollowTargetConfig delayed;
    delayed.delay = 0.5f;
    service->PlayCameraPan(camera, Target("First", {5.0f, 0.0f, 0.0f}), delayed);
    EXPECT_FALSE(service->IsCameraPanning()) << "not during the delay";
    // The first pan is still waiting out its delay and IsCameraPanning is false, yet this request
    // is turned down. The single arrival at the end confirms that it wasn't queued for later
    // either.
    service->PlayCameraPan(camera, Target("Second", {6.0f, 0.0f, 0.0f}), {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a pan is under way"));
    Frames(30);
    EXPECT_TRUE(service->IsCameraPanning());
    ASSERT_NE(camera->followed, nullptr);
    EXPECT_EQ(camera->followed->gameObject()->Name(), "First");
    SecondsUntil([&] { return PanOver(); });
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CinematicsPan, AZoomCurveDrivesTheCameraDepthAndAnEmptyOneLeavesIt) {
    // A depth other than 0, so that an untouched camera can be told from one put back to rest.
    view->SetLocalPosition({0.0f, 0.0f, 0.7f});
    CameraFollowTargetConfig flat;
    flat.zoomCurve = engine::AnimationCurve();
    FollowPlayer();
    service->PlayCameraPan(camera, Target("Flat", {5.0f, 0.0f, 0.0f}), flat);
    SecondsUntil([&] { return PanOver(); });
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 0.7f);

    CameraFollowTargetConfig zoom;
    // Flat at -2 for half a second: the first check falls inside the curve, the second after its
    // end.
    zoom.zoomCurve = engine::AnimationCurve({{0.0f, -2.0f, 0.0f, 0.0f}, {0.5f, -2.0f, 0.0f, 0.0f}});
    FollowPlayer();
    ends = 0;
    service->PlayCameraPan(camera, Target("Zoom", {5.0f, 0.0f, 0.0f}), zoom);
    Frames(5);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, -2.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 0.0f) << "rests at 0 after the curve";
}

TEST_F(CinematicsPan, ASceneChangeWindsUpAPanCutShort) {
    FollowPlayer();
    service->PlayCameraPan(camera, Target("Gate", {5.0f, 0.0f, 0.0f}), {});
    Frames(10);
    ASSERT_TRUE(service->IsCameraPanning());
    // Leaves only what the scene change itself causes. No frame runs between the event and the
    // checks, so the wind-up has to happen inside the event.
    steps.clear();
    scenes.started.Raise();
    EXPECT_FALSE(service->IsCameraPanning());
    EXPECT_FALSE(service->IgnoreCameraOffsetArea());
    EXPECT_THAT(steps, ElementsAre("input on", "input reset", "updates on"));
    service->PlayCameraPan(camera, Target("Next", {5.0f, 0.0f, 0.0f}), {});
    Frames(10);
    EXPECT_TRUE(service->IsCameraPanning()) << "the next scene can pan again";
}

// A follow sequence: each shot waits its delay, goes to its target and holds once there.
TEST_F(CinematicsPan, ASequenceShotWaitsArrivesAndHolds) {
    CameraFollowSequenceElement shot;
    engine::Transform& target = Target("Boss", {0.0f, 0.0f, 8.0f});
    target.SetEulerAngles({0.0f, -90.0f, 0.0f});
    shot.followTarget = &target;
    shot.delay = 1.0f;
    shot.holdDuration = 2.0f;
    camera->inRange = false;
    service->PlayCameraFollowSequence({shot});
    bool ended = false;
    // Arrival is held back until 1.5 s, half a second after the 1 s delay. The 2 s hold counts
    // from there and ends at 3.5 s; counted from the end of the delay it would end at 3 s. The 10
    // s limit stops the loop if the sequence never finishes.
    const float reachAt = 1.5f;
    float elapsed = 0.0f;
    while (!ended && elapsed < 10.0f) {
        Frames(1);
        elapsed += kFrame;
        if (elapsed >= reachAt) {
            camera->inRange = true;
        }
        ended = steps.size() >= 2 && steps.back() == "input on";
    }
    EXPECT_NEAR(elapsed, 3.5f, 3 * kFrame);
    EXPECT_NEAR(camera->rotation.y, 270.0f, 1e-3f) << "-90 is handed over as 270";
    EXPECT_EQ(steps.front(), "input off");
}

TEST_F(CinematicsPan, ANewShotHoldsTheCameraDepthAtOneForOneSecond) {
    CameraFollowSequenceElement shot;
    shot.followTarget = &Target("Boss", {0.0f, 0.0f, 8.0f});
    shot.holdDuration = 2.0f;
    service->PlayCameraFollowSequence({shot});
    // The curve is left as the element sets it up. 25 frames fall within its one second and 55
    // beyond it, so the depth is back at 0 by the second check.
    Frames(25);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(view->LocalPosition().z, 0.0f);
}

TEST_F(CinematicsPan, ShowCurrentObjectiveDoesNothingWithoutAnOpenObjective) {
    // With no objective registered, the call must return before it touches input or camera, so not
    // even an "input off" is logged.
    service->ShowCurrentObjective({});
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(camera->followed, nullptr);
}

}  // namespace
}  // namespace cinematics_test
