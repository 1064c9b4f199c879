/*
 * Builds the scene the waypoint tests share and steps it by hand. The constructor binds the
 * services, builds the container and then assembles the layer with its manager and trackers before
 * injecting them. Run moves the world and the tweens on together, and the remaining helpers make
 * targets or read the manager's list.
 */
#include "tests/world/waypoints/WaypointsFixture.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/FakeGameCamera.h"
#include "support/WorldFrames.h"

namespace game::waypoints_test {

Cinematics::~Cinematics() = default;

WaypointsFixture::WaypointsFixture() {
    engine::Time::ResetForTests();
    engine::Screen::SetSize(1920, 1080);
    container.Bind<ICinematicEvents>().To<Cinematics>().FromInstance(cinematics);
    container.Bind<WaypointManagerProvider>().FromInstance(provider);
    container.Bind<IPlayerGameplayFacade>().To<test_support::PlayerOnlyGameplay>().FromInstance(
        gameplay);
    engine::GameObject* camera = world.CreateGameObject("GameCamera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<test_support::FakeGameCamera>();
    ui = world.CreateGameObject("UI")->AddComponent<UIManager>();
    container.Bind<IUIManager>().To<UIManager>().FromInstance(*ui);
    container.Build();

    // This local lives until the constructor returns, so the canvas groups, the trackers and the
    // injection are in place before it is released.
    auto dormant = world.Dormant();
    engine::GameObject* hud = world.CreateGameObject("Waypoints");
    hud->AddComponent<engine::RectTransform>();
    layer = hud->AddComponent<engine::CanvasGroup>();
    manager = hud->AddComponent<WaypointManager>();
    manager->canvasGroup = layer;
    // The test that removes by type tracks four waypoints at once and needs every one of these.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* object = world.CreateGameObject("Tracker");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({60.0F, 60.0F});
        object->transform()->SetParent(hud->transform(), false);
        auto* tracker = object->AddComponent<WaypointTracker>();
        tracker->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    }
    container.Instantiator().InjectGameObject(*hud);
}

// The objects go first, while the container and the bound members still exist. The tweens and the
// clock are reached through static calls and outlive the fixture, so they are cleared to keep them
// out of the next test.
WaypointsFixture::~WaypointsFixture() {
    test_support::DestroyAllObjects(world);
    engine::TweenManager::Current().KillAll();
    engine::Time::ResetForTests();
}

engine::Transform& WaypointsFixture::TargetBehind(float height, float x) {
    // The height comes first in the arguments but is the y here: TargetBehind(0, 3) lands at (3,
    // 0, -10).
    return TargetAt({x, height, -10.0F});
}

engine::Transform& WaypointsFixture::TargetAt(const engine::Vector3& at) {
    engine::GameObject* object = world.CreateGameObject("Target " + std::to_string(++targets));
    object->transform()->SetPosition(at);
    return *object->transform();
}

void WaypointsFixture::Run(float seconds) {
    // The small margin keeps rounding from adding a frame: Run(kFrame) gives one frame and
    // Run(0.25) gives 15.
    for (int frame = 0; frame * kFrame < seconds - 1e-4F; ++frame) {
        test_support::StepWorld(world, kFrame);
        // After the world, so a tween started during this frame already advances in it.
        engine::TweenManager::Current().Update(kFrame, kFrame);
    }
}

// Gives null for a tag that is not tracked, so callers that dereference the result rely on the add
// having worked.
WaypointTracker* WaypointsFixture::TrackerOf(const std::string& tag) const {
    for (const TrackedWaypoint& waypoint : manager->TrackedWaypoints()) {
        if (waypoint.waypointTag == tag) {
            return waypoint.assignedTracker.Get();
        }
    }
    return nullptr;
}

// Keeps the order of the manager's list, which the tests compare as well.
std::vector<std::string> WaypointsFixture::Tags() const {
    std::vector<std::string> tags;
    for (const TrackedWaypoint& waypoint : manager->TrackedWaypoints()) {
        tags.push_back(waypoint.waypointTag);
    }
    return tags;
}

}  // namespace game::waypoints_test
