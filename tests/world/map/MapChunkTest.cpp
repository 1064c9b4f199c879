/*
 * Checks how map chunks gather their contents, lock and unlock, initialise their objects and
 * answer lookups. A test places chunks and child components under the fixture's map, subscribes to
 * the events it wants to count, and then runs Init, which settles the starting lock state.
 * Completing an objective afterwards drives the unlock, and extra frames are needed before the
 * fade has finished. Results are read from the chunk, from the renderers' colours and from the
 * fixture's recording fakes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/contracts/combat/IEnemySpawnPoint.h"
#include "foundation/contracts/hub/ICampBuilding.h"
#include "foundation/contracts/hub/IResourceConverterBuilding.h"
#include "support/FakeRepairableBuilding.h"
#include "tests/world/map/MapFixture.h"
#include "world/destructibles/ResourcePile.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;

class MapChunkTest : public MapFixture {};

// A scene component that also implements the camp contract, so a chunk can find it by that
// contract among its children. The gathering test compares pointers only, so the answers are
// fixed.
struct PlacedCamp : engine::Component, ICampBuilding {
    bool CampNeedsUpgrade() const override { return false; }
    bool IsToolUpgradeInProgress() const override { return false; }
    bool IsToolUpgradeCompleted() const override { return false; }
};
struct PlacedConverter : engine::Component, IResourceConverterBuilding {
    const ResourceConfig* ConvertTo() const override { return nullptr; }
};
struct PlacedRepairable : engine::Component, test_support::FakeRepairableBuilding {
    engine::Transform* BuildingTransform() const override { return transform(); }
};
struct PlacedSpawner : engine::Component, IEnemySpawnPoint {
    const std::string& Guid() const override { return guid; }
    std::string guid;
};

// Camps and converters count while inactive (a building not shown yet is still the chunk's);
// repairable buildings and spawners only while active.
TEST_F(MapChunkTest, EachKindOfContentIsGatheredByItsActiveRule) {
    Placed placed = PlaceChunk("yard", nullptr);
    MapChunk& chunk = *placed.chunk;
    auto* camp = PlaceIn<PlacedCamp>(chunk, "Camp");
    auto* hiddenCamp = PlaceIn<PlacedCamp>(chunk, "Hidden camp", false);
    auto* converter = PlaceIn<PlacedConverter>(chunk, "Converter");
    auto* hiddenConverter = PlaceIn<PlacedConverter>(chunk, "Hidden converter", false);
    auto* repairable = PlaceIn<PlacedRepairable>(chunk, "Repairable");
    PlaceIn<PlacedRepairable>(chunk, "Hidden repairable", false);
    auto* spawner = PlaceIn<PlacedSpawner>(chunk, "Spawner");
    PlaceIn<PlacedSpawner>(chunk, "Hidden spawner", false);
    map->Init();

    // The expected lists name the interface types, so each pointer is converted before the
    // comparison. They follow the order of placement: the active object first, then the hidden
    // one.
    const std::vector<ICampBuilding*> camps{camp, hiddenCamp};
    const std::vector<IResourceConverterBuilding*> converters{converter, hiddenConverter};
    const std::vector<IRepairableBuilding*> repairables{repairable};
    const std::vector<IEnemySpawnPoint*> spawners{spawner};
    EXPECT_EQ(chunk.GetCamps(), camps);
    EXPECT_EQ(chunk.GetResourceConverters(), converters);
    EXPECT_EQ(chunk.GetReparableBuildings(), repairables);
    EXPECT_EQ(chunk.GetEnemySpawners(), spawners);
    // Init keeps what it found.
    EXPECT_EQ(chunk.CampBehaviours(), camps);
    EXPECT_EQ(chunk.ResourceConverters(), converters);
    EXPECT_EQ(chunk.RepairableBuildingBehaviours(), repairables);
    EXPECT_EQ(chunk.EnemySpawners(), spawners);
}

TEST_F(MapChunkTest, AChunkWithoutObjectiveStartsUnlockedQuietly) {
    Placed placed = PlaceChunk("open", nullptr);
    map->Init();
    EXPECT_TRUE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.resource->CanBeDamaged());
    // The chunk is tinted by default, so the missing colour comes from its never having been
    // locked: no tint was written to the resource's renderer.
    EXPECT_FALSE(ColorOf(*placed.resource).has_value());
    EXPECT_FALSE(AlphaOf(*placed.lockedArea).has_value());
    EXPECT_EQ(placed.plane->GetColor(), engine::Color::white);
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(MapChunkTest, AnIncompleteObjectiveLocksTheChunkUntilItCompletes) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("locked", objective);
    int unlocked = 0;
    // Subscribed before Init, so an unlock raised while the starting state is applied would be
    // counted as well.
    placed.chunk->OnChunkUnlocked().Subscribe([&] { ++unlocked; });
    map->Init();
    EXPECT_FALSE(placed.chunk->IsChunkUnlocked());
    EXPECT_FALSE(placed.resource->CanBeDamaged());
    EXPECT_EQ(ColorOf(*placed.resource),
              static_cast<engine::Color>(Decoration().chunkObjectsHiddenColor));
    EXPECT_EQ(AlphaOf(*placed.lockedArea), 1.0F);
    EXPECT_TRUE(placed.lockedArea->gameObject()->ActiveSelf());
    EXPECT_EQ(placed.plane->GetColor(),
              static_cast<engine::Color>(Decoration().chunkPlaneHiddenColor));
    EXPECT_EQ(placed.padlock->GetColor(),
              static_cast<engine::Color>(Decoration().chunkObjectsPadlockColor));
    EXPECT_EQ(unlocked, 0);

    objective->Complete();
    EXPECT_TRUE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.resource->CanBeDamaged());
    EXPECT_EQ(unlocked, 1);
    // Map type 0, no buildings in the chunk, and level 3 from the fixture's tool.
    EXPECT_THAT(analytics.sent, ElementsAre("chunk_unlocked 0 0 3"));
    const float fade = Decoration().chunkUnlockAnimationTime;
    // Half the fade must leave the area visible. With a fade of 1 second this is about 10 frames
    // of 0.05, and the second call adds about 22, which is longer than the whole fade by itself;
    // the 2 extra frames cover the fraction dropped by the cast.
    FadeFrames(static_cast<int>(fade * 0.5F / 0.05F), 0.05F);
    EXPECT_TRUE(placed.lockedArea->gameObject()->ActiveSelf());
    FadeFrames(static_cast<int>(fade / 0.05F) + 2, 0.05F);
    EXPECT_FALSE(placed.lockedArea->gameObject()->ActiveSelf());
    // A chunk that was once locked ends with an explicit white, unlike one that started unlocked
    // and has no colour set.
    EXPECT_EQ(ColorOf(*placed.resource), engine::Color::white);
    EXPECT_FLOAT_EQ(placed.plane->GetColor().a, 0.0F) << "the lock's sprites faded out";
    EXPECT_FLOAT_EQ(placed.padlock->GetColor().a, 0.0F);
}

// With tinting off the lock still guards the resource, but the unlock brings no colour, no event
// and no analytics message.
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
    // Unlocked follows the completed objective, while IsChunkUnlocked also honours the force lock;
    // the resource's damage rule goes with the latter.
    EXPECT_FALSE(placed.chunk->IsChunkUnlocked());
    EXPECT_TRUE(placed.chunk->Unlocked());
    EXPECT_FALSE(placed.resource->CanBeDamaged());
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(MapChunkTest, TheMapInitialisesOnceAndEachChunkItsObjectsInOrder) {
    Placed placed = PlaceChunk("camp", nullptr);
    {
        // The building is attached before the NPC and the loot comes last, unlike the expected
        // journal, so the sequence checked below must come from the chunk and not from placement.
        auto dormant = scene.GetWorld().Dormant();
        // The unary plus turns each captureless lambda into a plain function pointer, which gives
        // the braced list a single element type to loop over.
        for (engine::Component* (*add)(engine::GameObject&) :
             {+[](engine::GameObject& o) -> engine::Component* {
                  return o.AddComponent<RecordingBuilding>();
              },
              +[](engine::GameObject& o) -> engine::Component* {
                  return o.AddComponent<RecordingNpc>();
              }}) {
            engine::GameObject* child = scene.GetWorld().CreateGameObject("Child");
            child->transform()->SetParent(placed.chunk->transform());
            add(*child);
        }
    }
    PlaceIn<RecordingLoot>(*placed.chunk, "Taken loot", false);
    placed.resource->OnInit().Subscribe([this] { journal.push_back("resource"); });
    int initialised = 0;
    map->OnMapInitialized().Subscribe([&] { ++initialised; });
    map->Init();
    // The second call must change nothing: a repeated pass would double the journal entries and
    // raise the event again.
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
    // Setting Hub records no change, since the map is there already; only the move to Bunker
    // raises the event.
    map->SetMapLocation(MapLocation::Hub);
    map->SetMapLocation(MapLocation::Bunker);
    EXPECT_THAT(changes, ElementsAre(MapLocation::Bunker));
}

// Decided at start: without a ready rewarded advertisement the piles go for the whole scene.
TEST_F(MapChunkTest, ResourcePilesStayOnlyWhileARewardedAdIsReadyAtStart) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        ads.ready = ready;
        ads.asked.clear();
        Placed placed = PlaceChunk(ready ? "with ad" : "without ad", nullptr);
        ResourcePile* pile = PlaceIn<ResourcePile>(*placed.chunk, "Pile");
        // The chunk is initialised directly, because the map initialises once and would skip the
        // chunk placed in the second pass.
        placed.chunk->Init();
        EXPECT_THAT(ads.asked, ElementsAre("AD_REWARDED_RESOURCE_PILE"));
        EXPECT_EQ(pile->gameObject()->ActiveSelf(), ready);
        // An advertisement that becomes ready later does not bring the pile back: in the second
        // pass it stays hidden through both frames.
        ads.ready = true;
        Frames(2, 0.1F);
        EXPECT_EQ(pile->gameObject()->ActiveSelf(), ready);
    }
}

TEST_F(MapChunkTest, HidablesShowAtStartAndOverlaysFollowTheLock) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("locked", objective);
    engine::GameObject* hidable = scene.GetWorld().CreateGameObject("Fence");
    hidable->SetActive(false);
    engine::GameObject* lockedOverlay = scene.GetWorld().CreateGameObject("Locked overlay");
    engine::GameObject* permanentOverlay = scene.GetWorld().CreateGameObject("Overlay");
    // The null entry checks that empty slots are skipped when hidables are shown and hidden.
    placed.chunk->CachedHidableObjects = {hidable, nullptr};
    placed.chunk->chunkLockedOverlay = lockedOverlay;
    placed.chunk->chunkPermanentOverlay = permanentOverlay;
    map->Init();
    EXPECT_TRUE(hidable->ActiveSelf());
    placed.chunk->HideAllHidables();
    EXPECT_FALSE(hidable->ActiveSelf());

    struct Case {
        bool completed;
        bool shown;
        bool lockedShown;
    };
    // The locked overlay needs both a request to show and an incomplete objective; the permanent
    // one follows the request alone. With completed and shown both true, the permanent overlay
    // appears and the locked one stays hidden.
    for (const Case c :
         {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.completed << c.shown);
        // The flag is written directly, without raising the completion event, so
        // DisplayLockedAreaOverlay has to read the objective's state when it is called.
        objective->completed = c.completed;
        placed.chunk->DisplayLockedAreaOverlay(c.shown);
        EXPECT_EQ(permanentOverlay->ActiveSelf(), c.shown);
        EXPECT_EQ(lockedOverlay->ActiveSelf(), c.lockedShown);
    }
}

// The hub map asks a static NPC whether to show it; an NPC that overrides Init without the
// base's (as the traders do) is answered all the same.
TEST_F(MapChunkTest, AStaticNpcIsUnlockedWithItsChunkAndItsOwnBuildingAssembled) {
    PlacedObjective* objective = MakeObjective();
    Placed placed = PlaceChunk("trader yard", objective);
    auto* npc = PlaceIn<RecordingNpc>(*placed.chunk, "Machinist");
    auto* building = PlaceIn<PlacedRepairable>(*placed.chunk, "Train");
    auto* alone = PlaceIn<RecordingNpc>(*placed.chunk, "Trader");
    // An assigned building adds a second condition for this NPC; the other one depends on the
    // chunk alone.
    npc->assignedRepairableBuilding = building;
    EXPECT_FALSE(alone->IsUnlocked()) << "no chunk yet";
    map->Init();
    EXPECT_EQ(alone->Chunk(), placed.chunk);
    EXPECT_FALSE(alone->IsUnlocked()) << "the chunk is locked";

    objective->Complete();
    EXPECT_TRUE(alone->IsUnlocked());
    EXPECT_FALSE(npc->IsUnlocked()) << "its train is not assembled";
    building->assembled = true;
    EXPECT_TRUE(npc->IsUnlocked());
}

}  // namespace
}  // namespace game::health_test
