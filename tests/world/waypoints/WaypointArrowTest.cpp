#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFrames.h"
#include "tests/world/waypoints/WaypointsFixture.h"
#include "world/services/WaypointArrowService.h"
#include "world/waypoints/WaypointArrow.h"

namespace game::waypoints_test {
namespace {

class WaypointArrowTest : public WaypointsFixture {
protected:
    WaypointArrowTest() {
        auto dormant = world.Dormant();
        engine::GameObject* holder = world.CreateGameObject("WaypointArrow");
        engine::GameObject* parent = world.CreateGameObject("ArrowParent");
        parent->transform()->SetParent(holder->transform(), false);
        arrow = holder->AddComponent<WaypointArrow>();
        arrow->arrowParent = parent->transform();
        arrow->rotationSpeed = 10.0F;
        arrow->Construct(service);
    }

    WaypointArrowService service;
    WaypointArrow* arrow = nullptr;
};

TEST_F(WaypointArrowTest, WithoutATargetTheArrowHidesAndWithOneItTurnsTowardsIt) {
    Run(kFrame);
    engine::GameObject* shown = arrow->arrowParent->gameObject();
    EXPECT_FALSE(shown->ActiveSelf());

    engine::Transform& garage = TargetAt({10.0F, 3.0F, 0.0F});
    service.SetTarget(&garage);
    Run(1.0F);
    EXPECT_TRUE(shown->ActiveSelf());
    const engine::Vector3 forward = arrow->arrowParent->Forward();
    EXPECT_NEAR(forward.x, 1.0F, 1e-2F) << "level on flat ground, towards the target";
    EXPECT_NEAR(forward.y, 0.0F, 1e-2F);

    garage.gameObject()->Destroy();
    Run(kFrame);
    EXPECT_FALSE(shown->ActiveSelf());
}

}  // namespace
}  // namespace game::waypoints_test
