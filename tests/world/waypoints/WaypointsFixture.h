#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "support/StandingPlayer.h"
#include "tests/config/ConfigTestSupport.h"
#include "ui/manager/UIManager.h"
#include "world/waypoints/WaypointManager.h"
#include "world/waypoints/WaypointManagerProvider.h"
#include "world/waypoints/WaypointTracker.h"

namespace game::waypoints_test {

class Cinematics : public ICinematicEvents {
public:
    ~Cinematics() override;
    engine::Event<>& OnIntroCinematicStart() override { return start; }
    engine::Event<>& OnIntroCinematicEnd() override { return end; }
    engine::Event<> start;
    engine::Event<> end;
};

// A HUD layer with four pooled trackers over a 1920 x 1080 overlay screen; the game camera at
// the origin looks along +z, the player stands at the origin.
class WaypointsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60.0F;

    WaypointsFixture();
    ~WaypointsFixture() override;

    // Off screen: behind the camera, at this height.
    engine::Transform& TargetBehind(float height = 0.0F, float x = 0.0F);
    engine::Transform& TargetAt(const engine::Vector3& at);
    // The world's frame and the tweens, for this many seconds.
    void Run(float seconds);
    WaypointTracker* TrackerOf(const std::string& tag) const;
    std::vector<std::string> Tags() const;

    engine::LogCapture log;
    config_test::ServiceRig configs;
    Cinematics cinematics;
    WaypointManagerProvider provider;
    test_support::PlayerOnlyGameplay gameplay;
    engine::World world;
    engine::DiContainer container;
    UIManager* ui = nullptr;
    engine::CanvasGroup* layer = nullptr;
    WaypointManager* manager = nullptr;
    int targets = 0;
};

}  // namespace game::waypoints_test
