/*
 * Checks the world-space bounds a nest chunk computes from the renderers beneath it. The fixture
 * places one chunk away from the origin, and AddBox hangs boxes of a given size and layer under
 * it. Boxes on the ground layer count, even when inactive, and others do not. With no ground box
 * the bounds shrink to the chunk's position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/utils/Constants.h"
#include "nests/generator/ZombieNestChunk.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

class ZombieNestChunkTest : public ::testing::Test {
protected:
    ZombieNestChunkTest() {
        engine::GameObject* root = world.CreateGameObject("NestChunk");
        // Off the origin, so bounds left in local space would miss the expected numbers.
        root->transform()->SetPosition({10.0F, 0.0F, 20.0F});
        chunk = root->AddComponent<ZombieNestChunk>();
    }
    ~ZombieNestChunkTest() override { test_support::DestroyAllObjects(world); }

    engine::GameObject& AddBox(const engine::Vector3& localCentre, const engine::Vector3& size,
                               int layer) {
        engine::GameObject* box = world.CreateGameObject("Box");
        box->transform()->SetParent(chunk->transform(), false);
        // Relative to the chunk: a local z of 30 lies at world z 50.
        box->transform()->SetLocalPosition(localCentre);
        box->SetLayer(layer);
        box->AddComponent<engine::MeshRenderer>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh{"box", {{}, size}}));
        return *box;
    }

    engine::World world;
    ZombieNestChunk* chunk = nullptr;
};

TEST_F(ZombieNestChunkTest, BoundsEncloseGroundRenderersOnlyInactiveOnesIncluded) {
    AddBox({0.0F, 0.0F, 0.0F}, {4.0F, 2.0F, 4.0F}, Constants::GROUND_LAYER);
    // Switched off on purpose: leaving it out would end the bounds at z 22 instead of 52.
    AddBox({0.0F, 0.0F, 30.0F}, {4.0F, 2.0F, 4.0F}, Constants::GROUND_LAYER).SetActive(false);
    AddBox({50.0F, 0.0F, 0.0F}, {4.0F, 2.0F, 4.0F}, Constants::DEFAULT_LAYER);

    // In x the ground boxes span 10 ± 2, giving 8 to 12. In z they span 18 to 22 and 48 to 52,
    // enclosed as 18 to 52. The default-layer box at x 60 would have pushed the maximum to 62.
    const engine::Bounds bounds = chunk->CalculateChunkBounds();
    EXPECT_FLOAT_EQ(bounds.Min().x, 8.0F);
    EXPECT_FLOAT_EQ(bounds.Max().x, 12.0F);
    EXPECT_FLOAT_EQ(bounds.Min().z, 18.0F);
    EXPECT_FLOAT_EQ(bounds.Max().z, 52.0F);
    EXPECT_FLOAT_EQ(bounds.Size().y, 2.0F);
}

TEST_F(ZombieNestChunkTest, WithoutGroundRenderersTheBoundsAreItsPosition) {
    AddBox({50.0F, 0.0F, 0.0F}, {4.0F, 2.0F, 4.0F}, Constants::DEFAULT_LAYER);
    const engine::Bounds bounds = chunk->CalculateChunkBounds();
    // An empty result must still sit at the chunk, (10, 0, 20), with no size, and not at the world
    // origin.
    EXPECT_FLOAT_EQ(bounds.Center().x, 10.0F);
    EXPECT_FLOAT_EQ(bounds.Center().z, 20.0F);
    EXPECT_FLOAT_EQ(bounds.Size().x, 0.0F);
}

}  // namespace
}  // namespace game
