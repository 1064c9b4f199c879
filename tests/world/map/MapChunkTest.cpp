#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/render/ShaderProperty.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/StaticNpc.h"
#include "foundation/contracts/objectives/IObjectiveProgress.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/QuietAnalytics.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/destructibles/LootResource.h"
#include "world/map/LockTint.h"
#include "world/map/LockableController.h"
#include "world/map/Map.h"
#include "world/map/MapChunk.h"
#include "world/map/MapProvider.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

class PlacedObjective : public engine::Component, public IObjectiveProgress {
public:
    bool Completed() const override { return completed; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return onCompleted; }
    void Complete() {
        completed = true;
        onCompleted.Raise("objective");
    }
    bool completed = false;
    engine::Event<const std::string&> onCompleted;
};

Journal* initJournal = nullptr;

struct RecordingNpc : StaticNpc {
    void Init(MapChunk&) override { initJournal->push_back("npc"); }
};
struct RecordingBuilding : BuildingBehaviour {
    void Init(MapChunk& chunk) override {
        BuildingBehaviour::Init(chunk);
        initJournal->push_back("building");
    }
};
struct RecordingLoot : LootResource {
    void Init() override { initJournal->push_back("loot"); }
};

class ChunkAnalytics : public test_support::QuietAnalytics {
public:
    void SendChunkUnlocked(MapType mapType, const std::vector<BuildingBehaviour*>& buildings,
                           int toolLevel) override {
        sent.push_back("chunk_unlocked " + std::to_string(static_cast<int>(mapType)) + " " +
                       std::to_string(buildings.size()) + " " + std::to_string(toolLevel));
    }
    Journal sent;
};

struct ToolAtThree : IHarvestToolUpgrade {
    int GetToolLevel() override { return 3; }
    bool IsMaxLevel() override { return false; }
};

// A map of chunks over the shipped decoration, each chunk with a resource among its lockable
// objects and a locked-area mesh.
class MapChunkTest : public ResourceFixture {
protected:
    MapChunkTest()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
              c.BindInterfacesTo<LockableController>();
              c.Bind<MapTypeProvider>().FromInstance(mapTypes);
              c.Bind<IHarvestToolUpgrade>().To<ToolAtThree>().FromInstance(tool);
              c.Bind<IAnalyticsService>().To<ChunkAnalytics>().FromInstance(analytics);
              c.Bind<MapProvider>().FromInstance(mapProvider);
          }) {
        configs.service.Load();
        initJournal = &journal;
        mapObject = scene.GetWorld().CreateGameObject("Map");
        map = mapObject->AddComponent<Map>();
        container.Instantiator().InjectGameObject(*mapObject);
    }
    ~MapChunkTest() override { initJournal = nullptr; }

    const DecorationConfig& Decoration() {
        return *configs.service.Database()->decorationConfig.Get();
    }

    struct Placed {
        MapChunk* chunk;
        ResourceBehaviour* resource;
        engine::MeshRenderer* lockedArea;
    };
    Placed PlaceChunk(const std::string& guid, PlacedObjective* objective, bool tinted = true,
                      bool forceLocked = false) {
        ResourceBehaviour& resource = MakeResource({.id = guid + "-pile"});
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Chunk " + guid);
        engine::GameObject* area = scene.GetWorld().CreateGameObject("Locked area");
        MapChunk* chunk = nullptr;
        engine::MeshRenderer* lockedArea = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            object->transform()->SetParent(mapObject->transform());
            resource.transform()->SetParent(object->transform());
            area->transform()->SetParent(object->transform());
            lockedArea = area->AddComponent<engine::MeshRenderer>();
            chunk = object->AddComponent<MapChunk>();
            chunk->Guid = guid;
            chunk->completeObjectiveToUnlock = objective;
            chunk->isObjectsTinted = tinted;
            chunk->forceLocked = forceLocked;
            chunk->lockedAreaMesh = lockedArea;
            chunk->chunkGameObjects.emplace_back(resource.gameObject());
            container.Instantiator().InjectGameObject(*object);
        }
        return {chunk, &resource, lockedArea};
    }
    // Frames with their tweens.
    void FadeFrames(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            engine::TweenManager::Current().Update(dt, dt);
        }
    }
    PlacedObjective* MakeObjective() {
        return scene.GetWorld().CreateGameObject("Objective")->AddComponent<PlacedObjective>();
    }
    std::optional<engine::Color> ColorOf(ResourceBehaviour& resource) {
        engine::MaterialPropertyBlock block;
        resource.GetComponentInChildren<engine::MeshRenderer>()->GetPropertyBlock(block);
        return block.GetColor("_Color");
    }

    config_test::ServiceRig configs;
    MapTypeProvider mapTypes;
    ToolAtThree tool;
    ChunkAnalytics analytics;
    MapProvider mapProvider;
    Journal journal;
    engine::GameObject* mapObject = nullptr;
    Map* map = nullptr;
};

TEST_F(MapChunkTest, AChunkWithoutObjectiveStartsUnlockedQuietly) {
    Placed placed = PlaceChunk("open", nullptr);
    map->Init();
    EXPECT_TRUE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.resource->CanBeDamaged());
    EXPECT_FALSE(ColorOf(*placed.resource).has_value());
    EXPECT_FALSE(AlphaOf(*placed.lockedArea).has_value());
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(MapChunkTest, AnIncompleteObjectiveLocksTheChunkUntilItCompletes) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("locked", objective);
    int unlocked = 0;
    placed.chunk->OnChunkUnlocked().Subscribe([&] { ++unlocked; });
    map->Init();
    EXPECT_FALSE(placed.chunk->IsChunkUnlocked());
    EXPECT_FALSE(placed.resource->CanBeDamaged());
    EXPECT_EQ(ColorOf(*placed.resource),
              static_cast<engine::Color>(Decoration().chunkObjectsHiddenColor));
    EXPECT_EQ(AlphaOf(*placed.lockedArea), 1.0F);
    EXPECT_TRUE(placed.lockedArea->gameObject()->ActiveSelf());
    EXPECT_EQ(unlocked, 0);

    objective->Complete();
    EXPECT_TRUE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.resource->CanBeDamaged());
    EXPECT_EQ(unlocked, 1);
    EXPECT_THAT(analytics.sent, ElementsAre("chunk_unlocked 0 0 3"));
    const float fade = Decoration().chunkUnlockAnimationTime;
    FadeFrames(static_cast<int>(fade * 0.5F / 0.05F), 0.05F);
    EXPECT_TRUE(placed.lockedArea->gameObject()->ActiveSelf());
    FadeFrames(static_cast<int>(fade / 0.05F) + 2, 0.05F);
    EXPECT_FALSE(placed.lockedArea->gameObject()->ActiveSelf());
    EXPECT_EQ(ColorOf(*placed.resource), engine::Color::white);
}

TEST_F(MapChunkTest, AnUntintedChunkUnlocksItsResourcesQuietly) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("plain", objective, false);
    int unlocked = 0;
    placed.chunk->OnChunkUnlocked().Subscribe([&] { ++unlocked; });
    map->Init();
    EXPECT_FALSE(placed.resource->CanBeDamaged());
    EXPECT_FALSE(ColorOf(*placed.resource).has_value());
    objective->Complete();
    EXPECT_TRUE(placed.resource->CanBeDamaged());
    EXPECT_EQ(unlocked, 0);
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(MapChunkTest, AForceLockedChunkIgnoresItsObjective) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("sealed", objective, true, true);
    map->Init();
    objective->Complete();
    EXPECT_FALSE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.chunk->Unlocked());
    EXPECT_FALSE(placed.resource->CanBeDamaged());
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(MapChunkTest, TheMapInitialisesOnceAndEachChunkItsObjectsInOrder) {
    Placed placed = PlaceChunk("camp", nullptr);
    {
        auto dormant = scene.GetWorld().Dormant();
        for (engine::Component* (*add)(engine::GameObject&) :
             {+[](engine::GameObject& o) -> engine::Component* {
                  return o.AddComponent<RecordingBuilding>();
              },
              +[](engine::GameObject& o) -> engine::Component* {
                  return o.AddComponent<RecordingLoot>();
              },
              +[](engine::GameObject& o) -> engine::Component* {
                  return o.AddComponent<RecordingNpc>();
              }}) {
            engine::GameObject* child = scene.GetWorld().CreateGameObject("Child");
            child->transform()->SetParent(placed.chunk->transform());
            add(*child);
        }
    }
    placed.resource->OnInit().Subscribe([this] { journal.push_back("resource"); });
    int initialised = 0;
    map->OnMapInitialized().Subscribe([&] { ++initialised; });
    map->Init();
    map->Init();
    EXPECT_THAT(journal, ElementsAre("npc", "resource", "loot", "building"));
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(map->GetResourceBehaviours(), std::vector<ResourceBehaviour*>{placed.resource});
    EXPECT_EQ(mapProvider.Map, map);
}

TEST_F(MapChunkTest, LookupsAnswerWhatTheMapHolds) {
    PlacedObjective* objective = MakeObjective();
    Placed open = PlaceChunk("open", nullptr);
    PlaceChunk("locked", objective);
    map->Init();
    EXPECT_EQ(map->GetChunk("open"), open.chunk);
    EXPECT_EQ(map->GetChunk("nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MapChunk with guid nowhere not found!"));
    EXPECT_EQ(map->GetUnlockedChunks(), std::vector<MapChunk*>{open.chunk});
    EXPECT_EQ(map->GetCurrentLocationBounds(), engine::Bounds());

    std::vector<MapLocation> changes;
    map->OnMapLocationChange().Subscribe([&](MapLocation l) { changes.push_back(l); });
    map->SetMapLocation(MapLocation::Hub);
    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_THAT(changes, ElementsAre(MapLocation::Bunker));
}

}  // namespace
}  // namespace game::health_test
