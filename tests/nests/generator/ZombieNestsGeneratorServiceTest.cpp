/*
 * Runs ZombieNestsGeneratorService over chunks of a known size, so the level it builds can be
 * checked by arithmetic. WorldChunks stands in for the chunk factory and makes real objects with
 * entry, exit and ground. The configuration gives the chunk lists, while LitAreas and GridBounds
 * record the bounds the service hands to lighting and navigation. The fixture loads the
 * configuration and sets the chunks' parent before any generation, and the seed passed to Generate
 * decides the chain.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/balance/ZombieNestBalance.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/MTRandomModule.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "nests/generator/ZombieNestChunk.h"
#include "nests/generator/ZombieNestsGeneratorService.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "world/INavigationService.h"

namespace game {
namespace {

// Each chunk is 10 long on z with its ground under it, entry at -5 and exit at +5 from its
// root; "NoExit" chunks lack their exit point.
class WorldChunks final : public IZombieNestsChunkFactory {
public:
    explicit WorldChunks(engine::World& world) : world_(world) {}

    void SetGeneratedChunksParent(engine::Transform& parent) override { parent_ = &parent; }
    engine::Transform* ChunksParent() const override { return parent_; }
    engine::Task<ZombieNestChunk*> CreateChunk(engine::Vector3 at, std::string address,
                                               engine::Transform* parent) override {
        // The address and, further down, the chunk are appended once per call, so the two lists
        // share an index until a test clears one of them.
        created.push_back(address);
        engine::GameObject* root = world_.CreateGameObject(address);
        root->transform()->SetParent(parent, false);
        root->transform()->SetPosition(at);
        auto* chunk = root->AddComponent<ZombieNestChunk>();
        // The offsets are local to the root: a chunk at z 10 has its entry at 5 and its exit at
        // 15.
        chunk->SetEnterPoint(Child(*root, "Enter", {0.0F, 0.0F, -5.0F}));
        if (address.find("NoExit") == std::string::npos) {
            chunk->SetExitPoint(Child(*root, "Exit", {0.0F, 0.0F, 5.0F}));
        }
        engine::Transform& ground = Child(*root, "Ground", {0.0F, -1.0F, 0.0F});
        ground.gameObject()->SetLayer(Constants::GROUND_LAYER);
        // The mesh is 10 by 2 by 10 around its own centre, and the ground sits at y -1. A chunk at
        // z 0 therefore covers y -2 to 0 and z -5 to 5, the numbers behind the grid check below.
        ground.gameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::Mesh{"ground", {{}, {10.0F, 2.0F, 10.0F}}}));
        chunks.push_back(chunk);
        return engine::Task<ZombieNestChunk*>::FromResult(chunk);
    }

    std::vector<std::string> created;
    std::vector<ZombieNestChunk*> chunks;

private:
    engine::Transform& Child(engine::GameObject& root, const char* name,
                             const engine::Vector3& local) {
        engine::GameObject* child = world_.CreateGameObject(name);
        child->transform()->SetParent(root.transform(), false);
        // Set after parenting, so the offset is measured from the chunk's root and moves along
        // with it.
        child->transform()->SetLocalPosition(local);
        return *child->transform();
    }

    engine::World& world_;
    engine::Transform* parent_ = nullptr;
};

// Keeps the registered areas for the tests and leaves the rest of the light service inert.
class LitAreas final : public ILightService {
public:
    bool IsActive() const override { return false; }
    void TurnOn(bool) override {}
    engine::Event<bool>& OnToggle() override { return toggled; }
    bool TryAddLight(ILightCutout*&) override { return false; }
    void RegisterArea(const engine::Bounds& bounds) override { areas.push_back(bounds); }
    void RemoveArea(const engine::Bounds&) override {}
    void ShouldBeActive() override {}

    engine::Event<bool> toggled;
    std::vector<engine::Bounds> areas;
};

// Keeps the graph bounds it is given; rescans do nothing, and the global one reports completion at
// once.
class GridBounds final : public INavigationService {
public:
    void RequestLocalRescan(engine::Vector3, float) override {}
    engine::Task<void> GlobalRescan() override { return engine::CompletedTask(); }
    void SetGraphBounds(const engine::Bounds& bounds) override { grids.push_back(bounds); }
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}

    std::vector<engine::Bounds> grids;
};

class ZombieNestsGeneratorServiceTest : public ::testing::Test {
protected:
    ZombieNestsGeneratorServiceTest() {
        // The configuration has to be loaded before a test edits the balance or generates, since
        // both work on the loaded values.
        configs.service.Load();
        parent = world.CreateGameObject("Chunks")->transform();
        chunks.SetGeneratedChunksParent(*parent);
    }
    ~ZombieNestsGeneratorServiceTest() override { test_support::DestroyAllObjects(world); }

    // A reference into the live configuration, so a change made before Generate is seen by the
    // generator.
    ZombieNestBalance& Balance() { return configs.service.RemoteGameConfig().zombieNestBalance; }

    engine::Task<void> Generate(std::uint32_t seed) {
        // A new random module for each call, so the same seed starts the same sequence again
        // whatever ran before.
        MTRandomModule mtRandom(seed);
        return generator.GenerateChunks(mtRandom);
    }

    engine::LogCapture log;
    engine::World world;
    config_test::ServiceRig configs;
    engine::Transform* parent = nullptr;
    WorldChunks chunks{world};
    LitAreas lights;
    GridBounds navigation;
    // Declared last because it is built from the members above and refers to them.
    ZombieNestsGeneratorService generator{chunks, configs.service, lights, navigation};
};

TEST_F(ZombieNestsGeneratorServiceTest, ChunksSnapEntryOnExitAndTheGridSitsUnderTheLevel) {
    Generate(50).Result();

    // A start, two middle chunks and an end, with the balance as loaded.
    ASSERT_EQ(chunks.chunks.size(), 4U);
    EXPECT_EQ(chunks.created.front(), "NestChunk_Start");
    EXPECT_EQ(chunks.created.back(), "NestChunk_End");
    for (std::size_t i = 0; i < chunks.chunks.size(); ++i) {
        SCOPED_TRACE(chunks.created[i]);
        // The first exit is at z 5 and the next entry lies 5 before its root, so that root goes to
        // 10. The four roots stand at 0, 10, 20 and 30.
        EXPECT_FLOAT_EQ(chunks.chunks[i]->transform()->Position().z, 10.0F * static_cast<float>(i));
        EXPECT_EQ(chunks.chunks[i]->transform()->Parent(), parent);
    }
    ASSERT_EQ(lights.areas.size(), 1U);
    EXPECT_FLOAT_EQ(lights.areas[0].Size().x, 1000.0F);
    ASSERT_EQ(navigation.grids.size(), 1U);
    const engine::Bounds& grid = navigation.grids[0];
    // Ground from z -5 to 35 and y -2 to 0 with the origin; the centre moved to the bottom face.
    EXPECT_FLOAT_EQ(grid.Min().z, -5.0F);
    EXPECT_FLOAT_EQ(grid.Max().z, 35.0F);
    // The ground's box is centred at y -1 with half height 1. Its centre drops to the old bottom,
    // -2, while the extents stay 1, so the grid spans y -3 to -1.
    EXPECT_FLOAT_EQ(grid.Center().y, -2.0F);
    EXPECT_FLOAT_EQ(grid.Extents().y, 1.0F);
}

TEST_F(ZombieNestsGeneratorServiceTest, TheSameSeedBuildsTheSameChainAndAnotherSeedAnother) {
    Generate(50).Result();
    const std::vector<std::string> first = chunks.created;
    // Only the names are cleared. The earlier chunks stay in the world and in the chunk list, so
    // this test compares addresses and not positions.
    chunks.created.clear();
    Generate(50).Result();
    EXPECT_EQ(chunks.created, first);
    chunks.created.clear();
    Generate(3).Result();
    // Different seeds may still pick equal chains by chance, so these checks depend on the
    // configured lists. After a change to the lists, another seed may be needed here.
    EXPECT_NE(chunks.created, first);
    // The shipped lists are long enough that the first level's seed and seed 2 differ.
    chunks.created.clear();
    Generate(2).Result();
    EXPECT_NE(chunks.created, first);
}

TEST_F(ZombieNestsGeneratorServiceTest, NoMiddleSlotsPutTheEndOnTheStartsExit) {
    Balance().middleChunksInLevel = 0;
    Generate(50).Result();
    // With no middle slots only the start and the end are left. The end's root is at the start's
    // exit plus its own entry offset: 5 + 5 = 10.
    ASSERT_EQ(chunks.created.size(), 2U);
    EXPECT_FLOAT_EQ(chunks.chunks[1]->transform()->Position().z, 10.0F);
}

}  // namespace
}  // namespace game
