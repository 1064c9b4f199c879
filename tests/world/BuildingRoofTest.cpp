/*
 * Checks IsUnderBuilding with a target that has at most one box above it, varying the box's height
 * and layer. Every case builds its own world and physics, so a roof from one case cannot be hit in
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/utils/Constants.h"
#include "support/WorldFrames.h"
#include "world/BuildingRoof.h"

namespace game {
namespace {

TEST(BuildingRoofTest, OnlyABuildingAboveTheRaysStartCountsAsInside) {
    struct Case {
        const char* what;
        float roofHeight;  // none when 0
        int layer;
        bool inside;
    };
    const Case cases[] = {
        {"no roof", 0.0F, Constants::HIDABLE_BUILDING_LAYER, false},
        {"a building's roof", 4.0F, Constants::HIDABLE_BUILDING_LAYER, true},
        {"a roof of another layer", 4.0F, Constants::DEFAULT_LAYER, false},
        {"a building below the ray's start", 1.0F, Constants::HIDABLE_BUILDING_LAYER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        engine::PhysicsWorld physics{world};
        engine::Transform& target = *world.CreateGameObject("Target")->transform();
        if (c.roofHeight > 0.0F) {
            engine::GameObject* roof = world.CreateGameObject("Roof");
            roof->SetLayer(c.layer);
            roof->transform()->SetPosition({0.0F, c.roofHeight, 0.0F});
            // The box is 0.2 thick and reaches 3 units to each side of the target. At height 4 it
            // spans 3.9 to 4.1; at height 1 it is still above the target's own position, yet
            // counts as outside because the ray starts higher.
            roof->AddComponent<engine::BoxCollider>()->SetSize({6.0F, 0.2F, 6.0F});
        }
        EXPECT_EQ(IsUnderBuilding(target), c.inside);
        // The objects go while the physics world and the world are both still alive.
        test_support::DestroyAllObjects(world);
    }
}

}  // namespace
}  // namespace game
