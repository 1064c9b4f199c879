/*
 * Checks that equipment chests and unique items land on a level's spawn markers as drawn from a
 * seed, whatever order the scene holds the markers in. The Placement fixture fills a world with
 * markers and a level config with counts and items, then hands both to PlaceEquipmentChests or
 * PlaceUniqueItems. RecordingChests and PlacingItems note each request with its x coordinate,
 * which is enough to tell the marker, because each marker gets an x of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/build/LevelObjectsPlacement.h"
#include "expeditions/scene/SpawnPointMarkers.h"
#include "foundation/utils/MTRandomModule.h"
#include "support/NoAssets.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"
#include "world/chests/IWorldChestFactory.h"

namespace build_test {
namespace {

using namespace game;

// Keeps each chest asked for: "<kind> <id> at x"; a gamble chest also draws its kind.
class RecordingChests final : public IWorldChestFactory {
public:
    engine::Task<WorldChest*> CreateWorldEquipmentChest(std::string id, engine::Vector3 at,
                                                        engine::Quaternion) override {
        chests.push_back("chest " + id + " at " + std::to_string(static_cast<int>(at.x)));
        // Placement has to cope with a null chest, as the count of requests is what the tests look
        // at.
        return engine::Task<WorldChest*>::FromResult(nullptr);
    }
    engine::Task<WorldGambleChest*> CreateWorldEquipmentGambleChest(
        std::string id, engine::Vector3 at, engine::Quaternion,
        MTRandomModule& generator) override {
        // Takes a number from the caller's generator, so the recorded text depends on how many
        // draws came before and would change if the points were drawn later.
        chests.push_back("gamble " + id + " at " + std::to_string(static_cast<int>(at.x)) +
                         " kind " + std::to_string(generator.GetRandomRange(0, 3)));
        return engine::Task<WorldGambleChest*>::FromResult(nullptr);
    }
    engine::Task<WorldGambleChestVisuals*> CreateGambleChestVisuals(WorldGambleChestTypeId,
                                                                    engine::Vector3,
                                                                    engine::Quaternion,
                                                                    engine::Transform&) override {
        return engine::Task<WorldGambleChestVisuals*>::FromResult(nullptr);
    }
    std::vector<std::string> chests;
};

// Places each unique item as a plain object named after its id.
class PlacingItems final : public test_support::QuietItemsFactory {
public:
    explicit PlacingItems(engine::World& world) : world_(world) {}
    engine::GameObject* CreateUniqueItem(const std::string& id, engine::Vector3 at) override {
        // Plays the id that has no item: null here is what makes PlaceUniqueItems log the id and
        // go on.
        if (id == "unknown") {
            return nullptr;
        }
        engine::GameObject* item = world_.CreateGameObject(id);
        item->transform()->SetPosition(at);
        placed.push_back(id + " at " + std::to_string(static_cast<int>(at.x)));
        return item;
    }
    std::vector<std::string> placed;

private:
    engine::World& world_;
};

class Placement : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the world's objects go while the level, the items
    // and the log still exist.
    ~Placement() override { test_support::DestroyAllObjects(world); }

    // Markers at x = 0, 1, 2, ... created in the order given; their GUIDs decide their order.
    template <typename TMarker>
    void Markers(const std::vector<std::string>& guids) {
        for (const std::string& guid : guids) {
            auto* marker = world.CreateGameObject("marker " + guid)->AddComponent<TMarker>();
            marker->Guid = guid;
            // The counter runs on across calls, so markers of different kinds do not share a
            // position: in the test with too few markers, "a" stands at x 0 and "u" at x 1.
            marker->transform()->SetPosition({static_cast<float>(next++), 0.0F, 0.0F});
        }
    }
    void Items(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            level.itemsToCollect.emplace_back(
                id, zones_test::UniqueItemTemplate(id, zones_test::UniqueResource("R" + id)));
        }
    }
    // Each call records into a new factory while the markers stay in the world, so two results
    // with the same seed can be compared directly.
    std::vector<std::string> Chests(std::uint32_t seed, bool gamble) {
        RecordingChests factory;
        const engine::Task<void> placing =
            PlaceEquipmentChests(world, level, seed, gamble, factory);
        // Lets any queued part of the placing finish, so that the list is complete before it is
        // returned.
        engine::TaskScheduler::Current().RunContinuations();
        EXPECT_TRUE(placing.IsCompleted());
        return factory.chests;
    }

    engine::World world;
    ExpeditionLevelConfigEditor level;
    PlacingItems items{world};
    test_support::NoAssets assets;
    engine::LogCapture log;
    int next = 0;
};

TEST_F(Placement, ChestsStandOnMarkersDrawnFromTheSeedWhateverTheSceneOrder) {
    Markers<ResourceEquipmentChestSpawnPoint>({"c", "a", "d", "b"});
    level.equipmentChestsCount = 2;
    const std::vector<std::string> first = Chests(123, false);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Chests(123, false), first);
    // Markers sorted a, b, c, d stand at x 1, 3, 0, 2; seed 123 draws 3, 2 of four.
    MTRandomModule random(123);
    // Pins the generator's own sequence, so a change there fails on this line instead of looking
    // like a placement error.
    EXPECT_EQ(random.RandomRangeUniqueSequence(0, 3, 2), (std::vector<int>{3, 2}));
    // Index 3 is d, created third at x 2, and index 2 is c, created first at x 0. The chests
    // follow the draw order, not the sorted one.
    EXPECT_EQ(first, (std::vector<std::string>{"chest d at 2", "chest c at 0"}));

    // Gamble chests draw their kinds from the same generator, after the points.
    const std::vector<std::string> gamble = Chests(123, true);
    EXPECT_EQ(gamble, Chests(123, true));
    // Matches the start of the text alone: the point is fixed at d, while the kind is left open
    // and merely has to repeat, as the line above checks.
    EXPECT_EQ(gamble.front().rfind("gamble d at 2 kind ", 0), 0u);
}

TEST_F(Placement, TooFewMarkersPlaceNoneOfThatKind) {
    Markers<ResourceEquipmentChestSpawnPoint>({"a"});
    Markers<UniqueItemSpawnPoint>({"u"});
    level.equipmentChestsCount = 2;
    Items({"one", "two"});
    // One marker for two chests gives an empty result, not a partial one, and the same holds for
    // the items below.
    EXPECT_TRUE(Chests(0, false).empty());
    EXPECT_TRUE(PlaceUniqueItems(world, level, 0, items, assets, "zone level").empty());
    EXPECT_EQ(log.Count("No spawn points in order to spawn all military boxes"), 1);
    EXPECT_EQ(log.Count("No spawn points in order to spawn all unique items"), 1);
}

TEST_F(Placement, NoChestsAndNoItemsAskedForPlaceNothingAndLogNothing) {
    level.equipmentChestsCount = 0;
    // The scene has no markers at all here, so asking for zero must not be mistaken for having too
    // few.
    EXPECT_TRUE(Chests(0, false).empty());
    EXPECT_TRUE(PlaceUniqueItems(world, level, 0, items, assets, "zone level").empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Placement, UniqueItemsLieOnSeededMarkersAndAnUnknownIdIsNamedAndSkipped) {
    Markers<UniqueItemSpawnPoint>({"b", "a", "c"});
    Items({"ring", "unknown"});
    const std::vector<engine::GameObject*> placed =
        PlaceUniqueItems(world, level, 0, items, assets, "VacationDistrict level 0");
    // Seed 0 draws 1, 2 of three: markers b (x 0) and c (x 2).
    EXPECT_EQ(items.placed, (std::vector<std::string>{"ring at 0"}));
    // The item that could not be made leaves no null entry in the result.
    EXPECT_EQ(placed.size(), 1u);
    EXPECT_EQ(log.Count("VacationDistrict level 0: no unique item made for unknown"), 1);
}

}  // namespace
}  // namespace build_test
