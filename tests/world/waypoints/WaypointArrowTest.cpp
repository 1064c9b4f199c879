/*
 * Tests the arrow that points the player to a target: hidden without one, turned towards it
 * otherwise, and tilted along the ground on its own layer. The target goes in through the arrow
 * service, which the component was given in Construct. After some frames the tests read the active
 * state and the forward direction of the arrow's parent object.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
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
        // The part that hides and turns is a child. The component sits on the holder, which stays
        // active when the child is hidden and can show it again.
        parent->transform()->SetParent(holder->transform(), false);
        arrow = holder->AddComponent<WaypointArrow>();
        arrow->arrowParent = parent->transform();
        arrow->rotationSpeed = 10.0F;
        arrow->Construct(service);
    }

    // A ground slab under the arrow, rising towards +x at 20 degrees, on this layer.
    engine::GameObject* Slope(int layer) {
        engine::GameObject* ground = world.CreateGameObject("Slope");
        ground->SetLayer(layer);
        // The slab is 1 thick and centred at -1, so its tilted top lies about 0.47 below the
        // origin.
        ground->transform()->SetPosition({0.0F, -1.0F, 0.0F});
        ground->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 0.0F, 20.0F));
        ground->AddComponent<engine::BoxCollider>()->SetSize({20.0F, 1.0F, 20.0F});
        return ground;
    }

    // Built on the base fixture's world and destroyed before it, as derived members go first.
    engine::PhysicsWorld physics{world};
    WaypointArrowService service;
    WaypointArrow* arrow = nullptr;
};

TEST_F(WaypointArrowTest, WithoutATargetTheArrowHidesAndWithOneItTurnsTowardsIt) {
    Run(kFrame);
    engine::GameObject* shown = arrow->arrowParent->gameObject();
    EXPECT_FALSE(shown->ActiveSelf());

    // The target is 3 higher than the origin. Pointing straight at it would give a forward y of
    // about 0.29, so the 0 below shows that its height is left out.
    engine::Transform& garage = TargetAt({10.0F, 3.0F, 0.0F});
    service.SetTarget(&garage);
    Run(1.0F);
    EXPECT_TRUE(shown->ActiveSelf());
    const engine::Vector3 forward = arrow->arrowParent->Forward();
    EXPECT_NEAR(forward.x, 1.0F, 1e-2F) << "level on flat ground, towards the target";
    EXPECT_NEAR(forward.y, 0.0F, 1e-2F);

    // The service is not told to drop the target; the arrow has to notice by the next frame that
    // it is gone.
    garage.gameObject()->Destroy();
    Run(kFrame);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(WaypointArrowTest, TheArrowLiesOnItsOwnGroundLayerOnly) {
    const struct {
        int layer;
        float rise;  // of the arrow's forward
    } cases[] = {
        {0, 0.0F},    // another layer's ground is not the arrow's
        {7, 0.342F},  // sin 20 degrees: along the slope
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        engine::GameObject* slope = Slope(c.layer);
        service.SetTarget(&TargetAt({10.0F, 0.0F, 0.0F}));
        // Time enough to turn towards +x, the side on which the slab rises, and to settle on its
        // tilt.
        Run(3.0F);
        EXPECT_NEAR(arrow->arrowParent->Forward().y, c.rise, 2e-2F);
        // Removes this ground, so that the next case has its own slab alone under the arrow.
        slope->Destroy();
    }
}

}  // namespace
}  // namespace game::waypoints_test
