/*
 * Runs the shipped camp and checks how it guides the player to the garage door: the edge marker,
 * the compass arrows and the map picture. The marker tests follow one waypoint, found by its tag,
 * through its tracker's visibility, the alpha of the shared layer, a reboot and the objective's
 * completion. Each test starts the session itself and waits for HarvestingState before it moves
 * the player or reads the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "tests/flow/scenes/HubStage.h"
#include "world/ICompassService.h"
#include "world/compass/CompassArrow.h"
#include "world/services/IScreenshotMaker.h"
#include "world/waypoints/IWaypointManager.h"
#include "world/waypoints/WaypointManager.h"
#include "world/waypoints/WaypointTracker.h"

namespace game {
namespace {

// Serves both as the objective's id and as the tag of its waypoint, which is how GarageTracker
// finds the marker.
constexpr const char* kGarage = "9a70fb47-9290-4312-b302-65202970b5a4";
// The goal of the arrow trail; distances to the door are measured from this point.
const engine::Vector3 kGarageDoor{-8.0F, 0.0F, -10.0F};

// What the map screen will ask of the scene.
struct MapScreen {
    // Called through the instantiator's InjectMethod, which supplies the argument. Only the
    // address is kept, so the screen does not own the maker, and maker stays null until the
    // injection has run.
    void Construct(IScreenshotMaker& screenshotMaker) { maker = &screenshotMaker; }
    IScreenshotMaker* maker = nullptr;
};

// The camp as shipped for a player who has not opened the garage yet, every record stored
// as local save passes require.
class CampHubWaypoints : public session_test::HubStage {
protected:
    CampHubWaypoints() { StorePlayerPastTheLessons(); }

    IWaypointManager& Waypoints() {
        IWaypointManager* manager = Project<IWaypointManagerProvider>().WaypointManager();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Looks the tracker up afresh on each call and gives null when no waypoint carries the
    // garage's tag, which is how the tests see that the marker is gone.
    WaypointTracker* GarageTracker() {
        for (const TrackedWaypoint& waypoint : Waypoints().TrackedWaypoints()) {
            if (waypoint.waypointTag == kGarage) {
                return waypoint.assignedTracker.Get();
            }
        }
        return nullptr;
    }
    // The canvas group is reached through the concrete WaypointManager, so the cast throws if the
    // provider hands out another implementation.
    engine::CanvasGroup& Layer() {
        return *dynamic_cast<WaypointManager&>(Waypoints()).canvasGroup;
    }
    std::vector<CompassArrow*> ShownArrows() {
        std::vector<CompassArrow*> shown;
        for (CompassArrow* arrow : session->World().FindObjectsOfType<CompassArrow>()) {
            shown.push_back(arrow);
        }
        return shown;
    }
    // Counts scene objects, not waypoint records, so a tracker left active without a waypoint
    // still shows up.
    int ActiveTrackers() {
        int active = 0;
        for (WaypointTracker* tracker : session->World().FindObjectsOfType<WaypointTracker>()) {
            active += tracker->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }
};

TEST_F(CampHubWaypoints, TheGarageObjectiveIsMarkedAtTheScreenEdgeOnlyWhileTheDoorIsOffScreen) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NE(Project<IObjectiveSystem>().GetCurrentObjective(), nullptr);
    ASSERT_EQ(Project<IObjectiveSystem>().GetCurrentObjective()->Id(), kGarage);
    WaypointTracker* tracker = GarageTracker();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->Type(), WaypointType::Objective);

    // Four units in front of the door, which is at z -10. The second of frames that follows lets
    // the marker's alpha settle.
    PlacePlayer({-8.0F, 0.0F, -6.0F});
    Frames(60);
    EXPECT_FALSE(tracker->IsVisible()) << "the door is on screen";
    EXPECT_NEAR(tracker->GetAlpha(), 0.0F, 1e-3F);

    // About 55 units from the door: 38 along x and 40 along z.
    Stand({30.0F, 0.0F, 30.0F});
    Frames(60);
    EXPECT_TRUE(tracker->IsVisible()) << "the door is off screen";
    EXPECT_NEAR(tracker->GetAlpha(), 1.0F, 1e-3F);
    EXPECT_NEAR(Layer().Alpha(), 1.0F, 1e-3F);

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Frames(30);
    // The lookup is repeated because the tracker pointer taken earlier belongs to the scene before
    // the reboot.
    EXPECT_NE(GarageTracker(), nullptr) << "the current objective's marker is back";
    // Exactly one record, so a marker that was both restored and added again would fail here.
    EXPECT_EQ(Waypoints().TrackedWaypoints().size(), 1U);
    EXPECT_EQ(ActiveTrackers(), 1) << "no tracker is left over";
}

TEST_F(CampHubWaypoints, TheDoorsCinematicHidesTheLayerAndItsCompletionRemovesTheMarker) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    PlacePlayer({0.0F, 0.0F, -30.0F});
    ICinematicsService& cinematics = Project<ICinematicsService>();
    Objective* garage = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_NE(garage, nullptr);
    // Completes the objective directly, without walking to the door; the cinematic has to follow
    // within 120 frames, two seconds.
    garage->CompleteObjective();
    ASSERT_TRUE(session->RunUntil([&] { return cinematics.IsShowingCinematic(); }, 120, kFrame));
    EXPECT_FLOAT_EQ(Layer().Alpha(), 0.0F);
    // Checked while the cinematic is still showing, so the marker must be removed by then and not
    // merely hidden with the layer.
    EXPECT_EQ(GarageTracker(), nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return !cinematics.IsShowingCinematic(); }, 600, kFrame));
    // The layer comes back once the cinematic is over, even though the garage marker that was on
    // it is gone.
    EXPECT_FLOAT_EQ(Layer().Alpha(), 1.0F);
}

TEST_F(CampHubWaypoints, WithTheRemoteSwitchOnArrowsTrailFromThePlayerToTheDoor) {
    session->Start();
    // Once the configuration is in, before the camp's objective starts.
    ASSERT_TRUE(session->RunUntil(
        [&] { return std::find(states.begin(), states.end(), "LoadLevelState") != states.end(); },
        600, kFrame));
    // Must be set between these two waits: the objective asks for its trail on the way to
    // HarvestingState.
    Project<IConfigsService>().RemoteGameConfig().enableCompassNavigation = true;
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    PlacePlayer({10.0F, 0.0F, 10.0F});
    // The objective asked for its trail before the player stood here; a restart paths anew.
    Project<ICompassService>().Restart();
    Frames(30);
    const std::vector<CompassArrow*> arrows = ShownArrows();
    ASSERT_GE(arrows.size(), 3U);
    const engine::Vector3 player = engine::Vector3(10.0F, 0.0F, 10.0F);
    // About 26.9 units, from 18 along x and 20 along z. Every arrow has to lie closer to the door
    // than this.
    const float start = engine::Vector3::Distance(player, kGarageDoor);
    for (CompassArrow* arrow : arrows) {
        const engine::Vector3 at = arrow->transform()->Position();
        EXPECT_LT(engine::Vector3::Distance(at, kGarageDoor), start) << "on the way to the door";
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Seeker component not found"));
}

TEST_F(CampHubWaypoints, TheMapPictureFramesTheCampsHubBound) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    MapScreen screen;
    // Takes the screenshot maker the way a scene object would, by injection, since the test holds
    // no reference to it.
    Project<InstantiatorProvider>().Instantiator().InjectMethod(screen, &MapScreen::Construct);
    ASSERT_NE(screen.maker, nullptr);
    const auto picture = screen.maker->TakeScreenshot();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 2624);
    const engine::Camera* camera = screen.maker->GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    // The size matches the x and z extents of the map bounds checked below, both 20, and the
    // camera sits above their centre; a change to the hub's bounds affects these values together.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 20.0F);
    EXPECT_EQ(camera->transform()->Position(), engine::Vector3(0.0F, 60.0F, 0.0F));
    EXPECT_EQ(screen.maker->GetMapBounds().Extents(), engine::Vector3(20.0F, 5.0F, 20.0F));
}

}  // namespace
}  // namespace game
