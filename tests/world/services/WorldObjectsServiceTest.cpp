#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "engine/scenefile/Template.h"
#include "support/NoAssets.h"
#include "tests/world/map/MapFixture.h"
#include "world/services/WaypointArrowService.h"
#include "world/services/WorldObjectsService.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;

// A template whose root carries a resource of that level, parsed with the world's own types.
std::shared_ptr<const engine::Template> LevelTemplate(const std::string& name, int level) {
    // Templates keep pointers into the registry they were parsed with.
    static engine::TypeRegistry types;
    if (types.Find("ResourceBehaviour") == nullptr) {
        types.Register<ResourceBehaviour>("ResourceBehaviour");
    }
    const engine::TemplateParseResult parsed = engine::ParseTemplate(
        R"({"objects": [{"name": ")" + name +
            R"(", "components": [{"type": "ResourceBehaviour", "fields": {"level": )" +
            std::to_string(level) + "}}]}]}",
        name + ".json", {&types, nullptr});
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// Serves templates by address and counts the loads.
class TemplateAssets : public test_support::NoAssets {
public:
    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        ++loads;
        const auto found = templates.find(std::string(key));
        if (found == templates.end()) {
            return {};
        }
        return {std::const_pointer_cast<engine::Template>(found->second), typeid(engine::Template),
                nullptr, std::string(key)};
    }
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
    int loads = 0;
};

// The player stands at the origin (no player object: the queries measure from there).
class WorldObjectsServiceTest : public MapFixture {
protected:
    ResourceBehaviour& Place(MapChunk& chunk, const std::string& id, int level, engine::Vector3 at,
                             const std::string& key = "Wood") {
        ResourceBehaviour& resource =
            MakeResource({.id = id, .level = level, .key = key, .stages = {{1}}}, at);
        resource.transform()->SetParent(chunk.transform());
        return resource;
    }
    std::string TargetFor(const std::string& key) {
        const ResourceBehaviour* found = service.TryGetResourceTarget(key);
        return found != nullptr ? found->Id : "none";
    }

    struct FixedTool : IHarvestToolUpgrade {
        int GetToolLevel() override { return level; }
        bool IsMaxLevel() override { return false; }
        int level = 2;
    } toolLevel;
    TemplateAssets assets;
    WorldObjectsService service{*map, toolLevel, configs.service, assets};
};

TEST_F(WorldObjectsServiceTest, ABreakableResourceBeatsANearerOneTheToolCannotBreak) {
    MapChunk& chunk = *PlaceChunk("camp", nullptr).chunk;
    Place(chunk, "near level 3", 3, {1, 0, 0});
    Place(chunk, "far level 1", 1, {9, 0, 0});
    map->Init();
    EXPECT_EQ(TargetFor("Wood"), "far level 1");
    toolLevel.level = 0;
    EXPECT_EQ(TargetFor("Wood"), "near level 3");
    EXPECT_EQ(TargetFor("Metal"), "none");
}

TEST_F(WorldObjectsServiceTest, AtEqualDistanceTheLowerLevelWins) {
    MapChunk& chunk = *PlaceChunk("camp", nullptr).chunk;
    Place(chunk, "level 2", 2, {5, 0, 0});
    Place(chunk, "level 1", 1, {-5, 0, 0});
    map->Init();
    EXPECT_EQ(TargetFor("Wood"), "level 1");
}

TEST_F(WorldObjectsServiceTest, ResourcesOfLockedChunksAreNeverAnswered) {
    MapChunk& chunk = *PlaceChunk("locked", MakeObjective()).chunk;
    Place(chunk, "locked pile", 1, {2, 0, 0});
    map->Init();
    EXPECT_EQ(service.TryGetResourceTarget("Wood"), nullptr);
    EXPECT_EQ(service.FindClosestResourceSource("Wood"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Couldn't find a source for Wood resource"));
}

TEST_F(WorldObjectsServiceTest, TheSourceOfAResourceIsItsFocusPoint) {
    MapChunk& chunk = *PlaceChunk("camp", nullptr).chunk;
    ResourceBehaviour& pile = Place(chunk, "pile", 1, {3, 0, 0});
    map->Init();
    EXPECT_EQ(service.FindClosestResourceSource("Wood"), pile.transform());
}

TEST(WaypointArrowServiceTest, TheTargetIsKeptUntilReset) {
    engine::World world;
    engine::Transform* target = world.CreateGameObject("Target")->transform();
    WaypointArrowService arrow;
    arrow.SetTarget(target);
    EXPECT_EQ(arrow.GetTarget(), target);
    arrow.ResetTarget();
    EXPECT_EQ(arrow.GetTarget(), nullptr);
}

DestructibleData Destructible(const std::string& name, int level) {
    DestructibleData data;
    data.name = name;
    data.destructiblePrefab = engine::AssetRef<engine::Template>(name, LevelTemplate(name, level));
    return data;
}

std::vector<std::string> Names(const std::vector<const DestructibleData*>& list) {
    std::vector<std::string> names;
    for (const DestructibleData* data : list) {
        names.push_back(data->name);
    }
    return names;
}

TEST(DestructibleLists, UpToALevelComeHighestFirstAndEqualLevelsReversed) {
    const std::vector<DestructibleData> list = {Destructible("A", 1), Destructible("B", 2),
                                                Destructible("C", 1), Destructible("D", 3),
                                                DestructibleData{}};
    EXPECT_THAT(Names(DestructiblesUpToLevel(list, 2)), ElementsAre("B", "C", "A"));
    EXPECT_THAT(Names(DestructiblesOfLevel(list, 1)), ElementsAre("A", "C"));
    EXPECT_TRUE(DestructiblesOfLevel(list, 0).empty());
}

// The shipped lists name their templates by address only; the service loads each template once
// and leaves out an entry whose template does not load.
TEST_F(WorldObjectsServiceTest, TheShippedListsAreAnsweredWithTheirTemplatesLoadedOnce) {
    assets.templates["Resources/WoodPile"] = LevelTemplate("WoodPile", 1);
    assets.templates["Resources/ScrapCar"] = LevelTemplate("ScrapCar", 2);
    EXPECT_THAT(Names(service.GetAllDestructibles(2)), ElementsAre("Scrap Car", "Wood Pile"));
    EXPECT_THAT(Names(service.GetAllDestructibles(1)), ElementsAre("Wood Pile"));
    EXPECT_THAT(Names(service.GetLocationDestructibles(MapType::CampHub, 2)),
                ElementsAre("Scrap Car", "Wood Pile"));
    EXPECT_THAT(Names(service.GetLocationDestructiblesForLevel(MapType::CampHub, 2)),
                ElementsAre("Scrap Car"));
    EXPECT_EQ(assets.loads, 4) << "two templates, once for each of the two lists";
    const DestructibleData* car = service.GetAllDestructibles(2).front();
    EXPECT_EQ(car->destructiblePrefab.Get(), assets.templates["Resources/ScrapCar"].get());
}

TEST_F(WorldObjectsServiceTest, AListedTemplateThatDoesNotLoadIsLoggedAndLeftOut) {
    assets.templates["Resources/WoodPile"] = LevelTemplate("WoodPile", 1);
    EXPECT_THAT(Names(service.GetAllDestructibles(5)), ElementsAre("Wood Pile"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Destructible \"Scrap Car\": \"Resources/ScrapCar\" is no template"));
    EXPECT_TRUE(service.GetLocationDestructibles(MapType::AirportHub, 5).empty());
}

}  // namespace
}  // namespace game::health_test
