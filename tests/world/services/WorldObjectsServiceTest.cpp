/*
 * Checks how a resource key is turned into a place to guide the player to, and how the lists of
 * destructibles are filtered by tool level. The fixture builds map chunks with resources, traders
 * and producers in them, and feeds the service stubs for the tool level, economy, objectives and
 * assets. Tests place their objects first, call map->Init(), and then query. The list tests
 * instead supply templates, because a destructible's level is read from its template and not from
 * its own record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/economy/IProduceSource.h"
#include "foundation/contracts/economy/IResourceSupply.h"
#include "foundation/contracts/economy/IWorldTrader.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "support/NoAssets.h"
#include "tests/support/ToolLevelStub.h"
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
    // The registry is static and the helper runs many times, so the type is registered on the
    // first call only.
    if (types.Find("ResourceBehaviour") == nullptr) {
        types.Register<ResourceBehaviour>("ResourceBehaviour");
    }
    const engine::TemplateParseResult parsed = engine::ParseTemplate(
        R"({"objects": [{"name": ")" + name +
            R"(", "components": [{"type": "ResourceBehaviour", "fields": {"level": )" +
            std::to_string(level) + "}}]}]}",
        name + ".json", {&types, nullptr});
    // An EXPECT is used because ASSERT macros need a function returning void; after a failed parse
    // the value is still returned.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// Serves templates by address and counts the loads.
class TemplateAssets : public test_support::NoAssets {
public:
    engine::LoadedAsset LoadUntyped(std::string_view key) override {
        // Counted before the lookup, so a failed load counts too.
        ++loads;
        const auto found = templates.find(std::string(key));
        if (found == templates.end()) {
            return {};
        }
        // Shares ownership of the stored template instead of copying it, which lets a test compare
        // the pointers. The const is cast away to fit LoadedAsset.
        return {std::const_pointer_cast<engine::Template>(found->second), typeid(engine::Template),
                nullptr, std::string(key)};
    }
    std::map<std::string, std::shared_ptr<const engine::Template>> templates;
    int loads = 0;
};

// The player stands at the origin (no player object: the queries measure from there).
class WorldObjectsServiceTest : public MapFixture {
protected:
    // Puts a resource under a chunk, which ties it to that chunk's lock. Call it before
    // map->Init(), as the tests here do.
    ResourceBehaviour& Place(MapChunk& chunk, const std::string& id, int level, engine::Vector3 at,
                             const std::string& key = "Wood") {
        ResourceBehaviour& resource =
            MakeResource({.id = id, .level = level, .key = key, .stages = {{1}}}, at);
        resource.transform()->SetParent(chunk.transform());
        return resource;
    }
    // Turns the answer into a plain id, so a mismatch prints readable names and a null result
    // becomes "none".
    std::string TargetFor(const std::string& key) {
        const ResourceBehaviour* found = service.TryGetResourceTarget(key);
        return found != nullptr ? found->Id : "none";
    }

    struct FixedTool : public test_support::ToolLevelStub {
        int GetToolLevel() override { return level; }
        bool IsMaxLevel() override { return false; }
        // With 2, levels 1 and 2 can be broken and level 3 cannot.
        int level = 2;
    } toolLevel;
    // Converters and trades as the economy would answer, counting the dialogs it opens.
    struct Supply : IResourceSupply {
        // There are three outcomes: nullopt for no converter, a match holding a transform, and a
        // match holding null for a converter without a building.
        std::optional<ConverterMatch> FindConverterTo(const std::string& key) override {
            return key == converterKey ? converter : std::nullopt;
        }
        bool TraderOffers(const std::string& key) override { return key == traderKey; }
        // Counts only dialogs that really open, and tells the service whether to go on to the next
        // source.
        bool TryOpenTraderDialog() override {
            traderDialogs += hasTraderDialog ? 1 : 0;
            return hasTraderDialog;
        }
        void OpenCourierDialog() override { ++courierDialogs; }
        std::string converterKey;
        std::optional<ConverterMatch> converter;
        std::string traderKey;
        bool hasTraderDialog = false;
        int traderDialogs = 0;
        int courierDialogs = 0;
    } supply;
    struct Met : ICompletedObjectives {
        bool IsObjectiveCompleted(const std::string& guid) override { return done.count(guid) > 0; }
        std::set<std::string> done;
    } objectives;
    TemplateAssets assets;
    // Must stay last: its initialiser uses the members above, which are built in declaration
    // order.
    WorldObjectsService service{*map, supply, toolLevel, configs.service, objectives, assets};
};

struct StandingTrader : engine::Component, IWorldTrader {
    engine::Transform& TraderTransform() override { return *transform(); }
};
// Answers for "Fuel" alone and hands out its own transform, so the test can recognise it by
// pointer.
struct FuelProducer : engine::Component, IProduceSource {
    bool Produces(const std::string& key) const override { return key == "Fuel"; }
    engine::Transform& ProduceTransform() override { return *transform(); }
};

// With tool level 2, the level 3 resource at distance 1 loses to the level 1 resource at distance
// 9. With tool level 0 neither can be broken, so distance alone decides and the nearer one is
// still answered rather than none.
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

// Both lie at distance 5 and both are breakable. Level 2 is placed first, so simply keeping the
// first one found would fail here.
TEST_F(WorldObjectsServiceTest, AtEqualDistanceTheLowerLevelWins) {
    MapChunk& chunk = *PlaceChunk("camp", nullptr).chunk;
    Place(chunk, "level 2", 2, {5, 0, 0});
    Place(chunk, "level 1", 1, {-5, 0, 0});
    map->Init();
    EXPECT_EQ(TargetFor("Wood"), "level 1");
}

TEST_F(WorldObjectsServiceTest, ResourcesOfLockedChunksAreNeverAnswered) {
    // The objective is what locks the chunk. A level 1 pile is within the tool's reach, so the
    // lock is the only thing that keeps it out.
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

// Which source guidance answers for "Fuel" when only some of them give it.
struct SourceCase {
    // Flags default to false and the answer to "none", so a case lists just what differs. The
    // dialog counts are per case, as the stub is reset before each one.
    const char* name;
    bool converter = false;
    bool converterBuilding = false;
    bool courierMet = false;
    bool traderTrade = false;
    bool traderMet = false;
    bool traderStanding = false;
    bool traderDialog = false;
    bool producer = false;
    const char* expected = "none";
    int courierDialogs = 0;
    int traderDialogs = 0;
};

// The order is a chain in which a found converter ends the search: with a building it answers the
// building, otherwise it answers nothing and at most opens the courier dialog, even if a trader
// could help. A trader counts only when he offers the key and has been met; if none is standing,
// an opened trader dialog ends the search too. Producers come last.
TEST_F(WorldObjectsServiceTest, GuidanceTriesConvertersThenTradersThenProducers) {
    const SourceCase cases[] = {
        {.name = "a converter's building comes first",
         .converter = true,
         .converterBuilding = true,
         .traderTrade = true,
         .traderMet = true,
         .traderStanding = true,
         .producer = true,
         .expected = "building"},
        {.name = "a converter without building answers with the courier once met",
         .converter = true,
         .courierMet = true,
         .traderTrade = true,
         .traderMet = true,
         .traderStanding = true,
         .courierDialogs = 1},
        {.name = "a converter without building before the courier shows nothing",
         .converter = true,
         .traderTrade = true,
         .traderMet = true,
         .traderStanding = true},
        {.name = "a met trader",
         .traderTrade = true,
         .traderMet = true,
         .traderStanding = true,
         .producer = true,
         .expected = "trader"},
        {.name = "an unmet trader is passed over",
         .traderTrade = true,
         .traderStanding = true,
         .producer = true,
         .expected = "producer"},
        {.name = "a trader who sells something else is passed over",
         .traderMet = true,
         .traderStanding = true,
         .producer = true,
         .expected = "producer"},
        {.name = "no trader standing opens the trader dialog",
         .traderTrade = true,
         .traderMet = true,
         .traderDialog = true,
         .producer = true,
         .traderDialogs = 1},
        {.name = "no trader standing and no dialog falls to the producer",
         .traderTrade = true,
         .traderMet = true,
         .producer = true,
         .expected = "producer"},
        {.name = "nothing gives it"},
    };
    // The objects are built once and reused. The cases change activity and parents after Init, so
    // the service has to look at the current state on each query.
    MapChunk& chunk = *PlaceChunk("camp", nullptr).chunk;
    engine::GameObject* building = scene.GetWorld().CreateGameObject("Converter building");
    StandingTrader* trader = PlaceIn<StandingTrader>(chunk, "trader");
    // An inactive producer still counts.
    FuelProducer* producer = PlaceIn<FuelProducer>(chunk, "producer", false);
    map->Init();
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns into the same object the service was built with, clearing the keys, the match
        // and the dialog counters of the previous case.
        supply = {};
        objectives.done.clear();
        // Without this, a message from an earlier case could satisfy the log check below.
        log.Clear();
        supply.converterKey = c.converter ? "Fuel" : "";
        // A null transform stands for a converter without a building. The match is filled in for
        // every case; converterKey decides whether it is handed out.
        supply.converter =
            IResourceSupply::ConverterMatch{c.converterBuilding ? building->transform() : nullptr};
        // A trader who offers only "Metal" must not answer for "Fuel".
        supply.traderKey = c.traderTrade ? "Fuel" : "Metal";
        supply.hasTraderDialog = c.traderDialog;
        if (c.courierMet) {
            objectives.done.insert(WorldObjectsService::kCourierMetObjective);
        }
        if (c.traderMet) {
            objectives.done.insert(WorldObjectsService::kTraderMetObjective);
        }
        trader->gameObject()->SetActive(c.traderStanding);
        // Detaching it from the chunk takes the producer out of the search. Deactivating would not
        // do, since inactive producers count.
        producer->transform()->SetParent(c.producer ? chunk.transform() : nullptr);

        const engine::Transform* found = service.FindClosestResourceSource("Fuel");
        // Names the possible answers so that a failure reads well; at() throws on any other
        // transform, which fails the test.
        const std::map<const engine::Transform*, std::string> names = {
            {nullptr, "none"},
            {building->transform(), "building"},
            {trader->transform(), "trader"},
            {producer->transform(), "producer"}};
        EXPECT_EQ(names.at(found), c.expected);
        EXPECT_EQ(supply.courierDialogs, c.courierDialogs);
        EXPECT_EQ(supply.traderDialogs, c.traderDialogs);
        // The message is tied to an exhausted search, not to a null answer: cases that end in a
        // dialog, or at an unmet courier, return null without logging.
        const bool logged =
            log.Contains(engine::LogLevel::Info, "Couldn't find a source for Fuel resource");
        EXPECT_EQ(logged, std::string(c.name) == "nothing gives it");
    }
}

TEST_F(WorldObjectsServiceTest, SourcesInLockedChunksAreNeverAnswered) {
    MapChunk& locked = *PlaceChunk("locked", MakeObjective()).chunk;
    PlaceIn<StandingTrader>(locked, "trader");
    PlaceIn<FuelProducer>(locked, "producer");
    map->Init();
    // The trader is met and offers the key, so only the locked chunk can rule him out.
    objectives.done.insert(WorldObjectsService::kTraderMetObjective);
    supply.traderKey = "Fuel";
    engine::Transform* trader = nullptr;
    EXPECT_FALSE(service.TryGetClosestTrader("Fuel", trader));
    EXPECT_EQ(trader, nullptr);
    EXPECT_EQ(service.TryGetClosestProduce("Fuel"), nullptr);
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

// Gives the reference both an address and a loaded template, so the list functions can read the
// level without an asset source.
DestructibleData Destructible(const std::string& name, int level) {
    DestructibleData data;
    data.name = name;
    data.destructiblePrefab = engine::AssetRef<engine::Template>(name, LevelTemplate(name, level));
    return data;
}

// The pointers point into the list that was queried, which must outlive this call; entries are not
// checked for null.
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
    // Limit 2 drops D at level 3 and the entry without a template. B leads with level 2, then C
    // and A share level 1 and come in reverse of their list order.
    EXPECT_THAT(Names(DestructiblesUpToLevel(list, 2)), ElementsAre("B", "C", "A"));
    // Asking for one exact level keeps the list order instead, so A comes before C.
    EXPECT_THAT(Names(DestructiblesOfLevel(list, 1)), ElementsAre("A", "C"));
    // The entry without a template is left out rather than treated as level 0.
    EXPECT_TRUE(DestructiblesOfLevel(list, 0).empty());
}

// The shipped lists name their templates by address only; the service loads each template once
// and leaves out an entry whose template does not load.
TEST_F(WorldObjectsServiceTest, TheShippedListsAreAnsweredWithTheirTemplatesLoadedOnce) {
    // Added after the fixture has built the service, so the templates cannot be loaded in its
    // constructor; they have to be fetched by a later call.
    assets.templates["Resources/WoodPile"] = LevelTemplate("WoodPile", 1);
    assets.templates["Resources/ScrapCar"] = LevelTemplate("ScrapCar", 2);
    EXPECT_THAT(Names(service.GetAllDestructibles(2)), ElementsAre("Scrap Car", "Wood Pile"));
    EXPECT_THAT(Names(service.GetAllDestructibles(1)), ElementsAre("Wood Pile"));
    EXPECT_THAT(Names(service.GetLocationDestructibles(MapType::CampHub, 2)),
                ElementsAre("Scrap Car", "Wood Pile"));
    EXPECT_THAT(Names(service.GetLocationDestructiblesForLevel(MapType::CampHub, 2)),
                ElementsAre("Scrap Car"));
    // The full list and the camp's list each load both templates, 2 x 2 = 4; the repeated queries
    // add none.
    EXPECT_EQ(assets.loads, 4) << "two templates, once for each of the two lists";
    // The highest level comes first, so the front entry is the level 2 car.
    const DestructibleData* car = service.GetAllDestructibles(2).front();
    EXPECT_EQ(car->destructiblePrefab.Get(), assets.templates["Resources/ScrapCar"].get());
}

TEST_F(WorldObjectsServiceTest, AListedTemplateThatDoesNotLoadIsLoggedAndLeftOut) {
    assets.templates["Resources/WoodPile"] = LevelTemplate("WoodPile", 1);
    // Limit 5 is above both levels used in these tests, so the car is missing because its template
    // did not load, not because of its level.
    EXPECT_THAT(Names(service.GetAllDestructibles(5)), ElementsAre("Wood Pile"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Destructible \"Scrap Car\": \"Resources/ScrapCar\" is no template"));
    EXPECT_TRUE(service.GetLocationDestructibles(MapType::AirportHub, 5).empty());
}

}  // namespace
}  // namespace game::health_test
