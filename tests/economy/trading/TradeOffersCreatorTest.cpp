#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/TradeData.h"
#include "economy/trading/TradeOffersCreator.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IScavengerUpgradeNeeds.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IGatherObjectiveNeed.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/TradesSaveData.h"
#include "support/FakeRepairableBuilding.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/KeyedStock.h"
#include "support/QuietMap.h"
#include "support/StandingPlayer.h"
#include "support/ToolLevelStub.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "world/map/MapChunk.h"
#include "world/map/MapProvider.h"

namespace game {
namespace {

// Trader options: two for metal, the first behind an open objective; planks cost plastic and
// metal; wood costs glass.
constexpr const char* kTraderOptions = R"({"TradeOffersOptions": [
  {"identifierName": "Wood deal", "id": "wood", "offerResource": "Resource Wood",
   "offerResourceAmount": 10, "requiredResourcePacks": [{"resource": "Resource Glass", "amount": 5}]},
  {"identifierName": "Metal later", "id": "metal_late", "offerResource": "Resource Metal",
   "offerResourceAmount": 5, "requiresObjectivesGUIDs": ["open-objective"],
   "requiredResourcePacks": [{"resource": "Resource Fabric", "amount": 1}]},
  {"identifierName": "Metal now", "id": "metal_now", "offerResource": "Resource Metal",
   "offerResourceAmount": 5, "requiredResourcePacks": [{"resource": "Resource Branch", "amount": 1}]},
  {"identifierName": "Plastic deal", "id": "plastic", "offerResource": "Resource Plastic",
   "offerResourceAmount": 5, "requiredResourcePacks": [{"resource": "Resource Fabric", "amount": 3}]},
  {"identifierName": "Planks deal", "id": "planks", "offerResource": "Resource WoodenPlank",
   "offerResourceAmount": 1, "requiredResourcePacks": [{"resource": "Resource Plastic", "amount": 5},
                                                       {"resource": "Resource Metal", "amount": 2}]},
  {"identifierName": "Glass deal", "id": "glass", "offerResource": "Resource Glass",
   "offerResourceAmount": 5, "requiredResourcePacks": [{"resource": "Resource Branch", "amount": 2}]}
]})";

// Tier 0 holds two trades, tier 1 only one more wood trade.
constexpr const char* kTrain = R"({"TrainTrade": [
  {"identifier": "T wood", "id": "t1", "reward": {"resource": "Resource Wood", "amount": 10},
   "tier": 0, "tradeDuration": 900, "maxRequirements": 2,
   "requirements": [{"resource": "Resource Metal", "amount": 1},
                    {"resource": "Resource Branch", "amount": 2},
                    {"resource": "Resource Glass", "amount": 3}]},
  {"identifier": "T wood again", "id": "t2", "reward": {"resource": "Resource Wood", "amount": 20},
   "tier": 1, "tradeDuration": 900, "maxRequirements": 1,
   "requirements": [{"resource": "Resource Metal", "amount": 4}]}
], "TrainTradeContainers": [{"tiers": [0, 1]}]})";

// An objective counts as completed once a test inserts its guid, and the next query sees it
// without a new creator.
struct Completed : ICompletedObjectives {
    bool IsObjectiveCompleted(const std::string& guid) override { return guids.contains(guid); }
    std::set<std::string> guids;
};

// A garage with nothing in progress: the current index is -1 and each config lookup gives null, so
// it adds no needs of its own to what the tests set up.
struct NoGarage : IGarageObjectivesService {
    engine::Event<>& OnObjectiveClaimed() override { return claimed; }
    engine::Event<int, int>& OnSpecificObjectiveClaimed() override { return specificClaimed; }
    const CarLevelConfig* GetLevelConfig(int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int, int) override { return nullptr; }
    void ForceCompleteObjective(int, int) override {}
    bool IsObjectiveInProgress(int, int) override { return false; }
    bool IsObjectiveCompleted(int, int) override { return false; }
    int GetCurrentObjectiveIndex() override { return -1; }
    void StartObjective(int, int) override {}
    int GetObjectiveSecondsLeft(int, int) override { return 0; }
    bool CanAffordToStartObjective(int, int) override { return false; }
    bool TryClaimObjective(int, int) override { return false; }
    bool IsObjectiveClaimed(int, int) override { return false; }
    bool IsAllLevelObjectivesClaimed(int) override { return false; }
    bool IsAllObjectivesClaimed() override { return false; }
    int RemainingObjectivesForLevel(int) override { return 0; }
    int RemainingObjectivesInTotal() override { return 0; }
    int GetCollectedGears(int) override { return 0; }
    int GetGearRequirement(int) override { return 0; }
    // The interface returns a reference, so the record has to be a member that outlives the call;
    // every level and index shares this one.
    CarLevelObjectiveData& GetLevelObjectiveData(int, int) override { return data; }
    void SetStartTime(const std::string&, int, int) override {}
    const ResourcePack* GetPossibleRewardResources(int, int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override { return nullptr; }
    bool ReadyToClaimObjectivesExist() override { return false; }
    std::optional<std::pair<int, int>> GetCarLevelAndIndexByConfig(
        const CarLevelObjectivesConfig&) override {
        return std::nullopt;
    }
    engine::Event<> claimed;
    engine::Event<int, int> specificClaimed;
    CarLevelObjectiveData data;
};

// The truck stays at level index 0, because raising and lowering the level do nothing.
struct FirstTruckLevel : IGarageProgressService {
    engine::Event<int>& OnCarLevelUpdated() override { return updated; }
    // Both events are the same object, so raising it would reach the subscribers of either one.
    engine::Event<int>& OnCarVisualsIndexChanged() override { return updated; }
    void IncreaseVehicleLevel() override {}
    void DecreaseVehicleLevel() override {}
    int GetVehicleCurrentLevelIndex() override { return 0; }
    void SetVehicleVisualsIndex(int) override {}
    int GetVehicleVisualsIndex() override { return 0; }
    engine::Event<int> updated;
};

// Scavenger upgrades ask for nothing, so no expected offer can come from them.
struct NoScavengerNeeds : IScavengerUpgradeNeeds {
    std::vector<ResourcePack> OpenUpgradeRequirements() override { return {}; }
};

// Answers no for every feature, so no test depends on an unlock.
struct NothingUnlocked : IFeatureUnlocks {
    bool IsUnlocked(FeatureTypeId) const override { return false; }
};

// No gather objective is running, so none can add a resource to the needs.
struct NoGatherNeed : IGatherObjectiveNeed {
    std::optional<Need> CurrentGatherNeed() override { return std::nullopt; }
};

// At its last level unless the test gives it a next one.
struct TestTool : test_support::ToolLevelStub {
    int GetToolLevel() override { return 1; }
    // Both this and the upgrade lookup read `next`, so the tool cannot claim to be at its last
    // level and still name an upgrade.
    bool IsMaxLevel() override { return !next.has_value(); }
    // The pointer leads into `next` and is valid only until that optional is reset or given a new
    // value.
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override {
        return next.has_value() ? &*next : nullptr;
    }
    std::optional<WeaponUpgradeConfig> next;
};

// A clock whose daily boundary is passed while `resetDue` holds.
struct BoundaryClock : test_support::FakeTimeService {
    // Ignores the timestamp and the day count. The flag does not drop after a draw, so a test must
    // lower it itself or the next query meets a passed boundary again.
    bool ResetTimeReached(std::int64_t, int) override { return resetDue; }
    bool resetDue = false;
};

// A repairable building placed under a chunk of the map.
class Building : public engine::Component, public test_support::FakeRepairableBuilding {
public:
    // The fake building has no place in the scene; the component's transform supplies one, which
    // Needs() hangs under the chunk.
    engine::Transform* BuildingTransform() const override { return transform(); }
};

// The creator over test options and train trades, a map whose one chunk holds buildings, and
// a stock the test fills.
class TradeOffersCreatorTest : public ::testing::Test {
protected:
    // Both files are written before Load(), which would otherwise read the copy without the test's
    // trades. The chunk joins the map before the first creator is built.
    TradeOffersCreatorTest() {
        data.Write("configs/TradeOffersConfig.json", kTraderOptions);
        data.Write("configs/TrainTradeOffersConfig.json", kTrain);
        configs.service.Load();
        chunk = world.CreateGameObject("Chunk")->AddComponent<MapChunk>();
        map.chunks.push_back(chunk);
        maps.Map = &map;
        Reboot();
    }
    // The body runs before any member is destroyed, so the scene objects go while the creator, the
    // map and its chunk list still exist.
    ~TradeOffersCreatorTest() override { test_support::DestroyAllObjects(world); }

    // A new creator over the same records, as a restart makes.
    TradeOffersCreator& Reboot() {
        // The new creator is built before the assignment destroys the old one, so for a moment
        // both stand over the same records.
        creator = std::make_unique<TradeOffersCreator>(completed, maps, configs.service, stock,
                                                       garage, truck, saves, clock, scavengers,
                                                       unlocks, tool, gather, players);
        // The count starts again with each creator, so `refreshes` tells what the newest one
        // raised.
        refreshes = 0;
        creator->OnTrainOffersRefresh().Subscribe([this] { ++refreshes; });
        return *creator;
    }
    // Each call adds one more building, so two calls with the same key make two separate needs
    // that the creator has to add up.
    void Needs(const std::string& key, int amount) {
        auto* building = world.CreateGameObject("Building")->AddComponent<Building>();
        building->transform()->SetParent(chunk->transform());
        ResourcePack pack;
        // Keys are short, as in "Wood", while asset names carry the "Resource " prefix used in the
        // JSON. A key the configuration lacks gives an empty reference instead of a name without a
        // config.
        pack.resource = configs.service.GetResourceBaseConfig(key) != nullptr
                            ? engine::AssetRef<ResourceBaseConfig>(
                                  "Resource " + key, configs.service.GetResourceBaseConfig(key))
                            : engine::AssetRef<ResourceBaseConfig>();
        pack.amount = amount;
        building->required.push_back(pack);
    }
    void Hold(const std::string& key, int amount) { stock.Hold(key, amount); }
    // Asks with refresh set and keeps the creator's order, so comparing the names also checks the
    // order of the offers and that none comes twice.
    std::vector<std::string> Offered(TradeType type = TradeType::Trader) {
        std::vector<std::string> names;
        for (const TradeOffer& offer : creator->GetTradeOffers(type, true)) {
            names.push_back(offer.identifierName);
        }
        return names;
    }
    // Gives the saved record itself, not a copy: what a test writes here is what the creator reads
    // at its next query.
    TradesSaveData& Trades() { return *saves.LoadData<TradesSaveData>(); }

    config_test::DataCopy data;
    // Declared after `data` because its initializer takes the root of that copy.
    config_test::ServiceRig configs{data.Root()};
    engine::World world;
    MapChunk* chunk = nullptr;
    test_support::QuietMap map;
    MapProvider maps;
    Completed completed;
    test_support::KeyedStock stock;
    NoGarage garage;
    FirstTruckLevel truck;
    test_support::FakeSaveDataService saves;
    BoundaryClock clock;
    NoScavengerNeeds scavengers;
    NothingUnlocked unlocks;
    TestTool tool;
    NoGatherNeed gather;
    test_support::PlayerOnlyGameplay players;
    // Declared after everything it refers to, so it is destroyed before them.
    std::unique_ptr<TradeOffersCreator> creator;
    int refreshes = 0;
};

using Names = std::vector<std::string>;

// The two needs add up to 20 wood. With 15 held 5 are missing, although 15 would cover either
// building alone; with 20 nothing is missing.
TEST_F(TradeOffersCreatorTest, TheTraderOffersWhatTheBuildingsStillNeedTogether) {
    Needs("Wood", 10);
    Needs("Wood", 10);
    // Covers the price of the wood deal, so no glass deal joins the list as an ingredient.
    Hold("Glass", 5);
    const struct {
        int wood;
        Names offered;
    } cases[] = {{15, {"Wood deal"}}, {20, {}}};
    for (const auto& c : cases) {
        Hold("Wood", c.wood);
        EXPECT_EQ(Offered(), c.offered) << c.wood << " wood held";
    }
}

// Both metal options fit the need, and the configuration lists "Metal later" first. While it is
// closed the need moves on to "Metal now"; once it opens it wins, and the need still gets one
// offer, not two.
TEST_F(TradeOffersCreatorTest, ANeedTakesTheFirstOptionWhoseObjectivesAreCompleted) {
    Needs("Metal", 5);
    EXPECT_EQ(Offered(), (Names{"Metal now"})) << "the first metal option waits for its objective";
    completed.guids.insert("open-objective");
    EXPECT_EQ(Offered(), (Names{"Metal later"}));
}

// An ingredient is stricter than a need: a need passes over a closed option to the next one, while
// an ingredient whose first option is closed gets nothing, even though "Metal now" is open.
TEST_F(TradeOffersCreatorTest, AMissingIngredientAddsOnlyTheFirstOptionForIt) {
    // Planks cost plastic (2 of 5 held) and metal (none held): plastic's first option joins, and
    // metal's first option is closed, so no metal comes as an ingredient.
    Needs("WoodenPlank", 1);
    Hold("Plastic", 2);
    // Exactly the price of the plastic deal, so the chain of ingredients ends there.
    Hold("Fabric", 3);
    EXPECT_EQ(Offered(), (Names{"Planks deal", "Plastic deal"}));

    // Opens the first metal option, so the missing 2 metal now bring in "Metal later".
    completed.guids.insert("open-objective");
    Hold("Fabric", 0);
    EXPECT_EQ(Offered(), (Names{"Planks deal", "Plastic deal", "Metal later"}))
        << "the ingredients of ingredient offers are looked at too; fabric has no option";
}

// The harvest tool's next level asks for what its price lacks, and only while a player is in
// the scene.
TEST_F(TradeOffersCreatorTest, TheToolsNextLevelAddsItsMissingPriceOnlyWithAPlayer) {
    UpgradeResources price;
    price.resource = engine::AssetRef<ResourceBaseConfig>(
        "Resource Wood", configs.service.GetResourceBaseConfig("Wood"));
    price.amount = 30;
    // Giving the tool a next level also makes IsMaxLevel() false.
    tool.next.emplace().upgradeResources.push_back(price);
    // Pays for the wood deal in full, which keeps a glass deal out of the expected lists.
    Hold("Glass", 5);
    // 10 of the 30 wood are held, so 20 are missing. One deal gives 10, yet the need still yields
    // a single offer.
    Hold("Wood", 10);
    EXPECT_EQ(Offered(), Names{}) << "no player: no tool need";

    test_support::StandingPlayer player(*world.CreateGameObject("Player"));
    players.player = &player;
    EXPECT_EQ(Offered(), (Names{"Wood deal"}));
    Hold("Wood", 30);
    EXPECT_EQ(Offered(), Names{}) << "the whole price is held";
}

// The wood need brings the wood deal, and its unpaid 5 glass bring the glass deal. Once the wood
// deal runs, both go: the need is being served, and no listed offer asks for glass any more.
TEST_F(TradeOffersCreatorTest, RunningTradesLeaveTheListAndStopTheirIngredients) {
    Needs("Wood", 10);
    EXPECT_EQ(Offered(), (Names{"Wood deal", "Glass deal"}));

    TradeSaveData running;
    // A saved trade is tied to its option by this identifier, which equals the option's
    // identifierName.
    running.identifierTrade = "Wood deal";
    running.offerResourceKey = "Wood";
    Trades().tradesInProgress.push_back(running);
    EXPECT_EQ(Offered(), Names{});
}

// With the boundary passed the creator draws a set, saves it and raises the refresh event. Without
// it, a new creator rebuilds the same offers from the save and raises nothing.
TEST_F(TradeOffersCreatorTest, TheTrainDrawsOncePerDayAndRebuildsTheSameSetAfterARestart) {
    clock.resetDue = true;
    // Taken before the draw, so that a draw using up numbers of the shared generator would show as
    // a changed state.
    const engine::Random::State gameplay = engine::Random::GetState();
    const std::vector<TradeOffer> drawn = creator->GetTradeOffers(TradeType::Train, true);
    EXPECT_EQ(engine::Random::GetState(), gameplay) << "the draw leaves the gameplay's sequence";
    // Tier 1 could give only "T wood again", whose reward is wood like that of tier 0, so the
    // second tier adds no trade.
    ASSERT_EQ(drawn.size(), 1U) << "both tiers' only rewards are wood";
    EXPECT_EQ(drawn[0].identifierName, "T wood");
    ASSERT_TRUE(drawn[0].uniqueRequirements.has_value());
    // The trade lists three requirements but allows at most 2, so two indices are drawn.
    EXPECT_EQ(drawn[0].uniqueRequirements->size(), 2U);
    EXPECT_EQ(refreshes, 1);
    // The save keeps the trade's identifier and the drawn indices, which is enough to rebuild the
    // offer from the configuration.
    ASSERT_EQ(Trades().currentAvailableTrainTrades.size(), 1U);
    EXPECT_EQ(Trades().currentAvailableTrainTrades[0].uniqueRequirements,
              *drawn[0].uniqueRequirements);
    EXPECT_EQ(Trades().lastTrainResetTimestamp, clock.now.ToUnixSeconds());
    EXPECT_FALSE(saves.localPasses.empty()) << "the day's set is saved at once";

    // Lowered before the restart, so the new creator has to use the saved set instead of drawing
    // again.
    clock.resetDue = false;
    Reboot();
    const std::vector<TradeOffer> rebuilt = creator->GetTradeOffers(TradeType::Train, true);
    ASSERT_EQ(rebuilt.size(), 1U);
    // Each saved index becomes one price pack again.
    EXPECT_EQ(rebuilt[0].requiredResourcePacks.size(), 2U);
    EXPECT_EQ(rebuilt[0].uniqueRequirements, drawn[0].uniqueRequirements);
    EXPECT_EQ(refreshes, 0);

    // Every trade of the day started: nothing until the next boundary.
    Trades().currentAvailableTrainTrades.clear();
    // An emptied set is not taken for one that was never drawn; with or without a refresh it stays
    // empty.
    EXPECT_TRUE(creator->GetTradeOffers(TradeType::Train, true).empty());
    EXPECT_TRUE(creator->GetTradeOffers(TradeType::Train, false).empty());
    clock.resetDue = true;
    EXPECT_EQ(creator->GetTradeOffers(TradeType::Train, true).size(), 1U);
    // Counted since the restart: neither the rebuild nor the two empty queries raised the event,
    // only this draw.
    EXPECT_EQ(refreshes, 1);
}

// One stale entry must not cost the player the rest of the day's set: "Gone" is dropped with a
// warning and the trade after it is still listed.
TEST_F(TradeOffersCreatorTest, ASavedTrainTradeTheConfigurationLacksIsSkippedWithAWarning) {
    // Completed before both lists are asked for; the daily draw in the test above works without
    // it.
    completed.guids.insert(TradeOffersCreator::TRAIN_OBJECTIVE);
    // The numbers are zero-based places in the trade's requirements: 0 is metal, 1 branch and 2
    // glass, so this "T wood" costs 3 glass. The clock reports no boundary, so the set is used as
    // saved.
    Trades().currentAvailableTrainTrades = {{"Gone", {0}}, {"T wood", {2}}};
    // Has to exist before the query, or the warning would be missed.
    engine::LogCapture log;
    EXPECT_EQ(Offered(TradeType::Train), Names{"T wood"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no train trades found"));

    // The train's needs reach the trader too: 3 glass for the saved requirement 2.
    EXPECT_EQ(Offered(), (Names{"Glass deal"}));
    // Exactly what the saved requirement asks for, so the train's need is met and the glass deal
    // goes.
    Hold("Glass", 3);
    EXPECT_EQ(Offered(), Names{});
}

// The fixture's configuration was loaded earlier and keeps its trades, so the test overwrites the
// file and loads a second rig and creator from the same root.
TEST_F(TradeOffersCreatorTest, ATrainConfigurationWithoutContainersDrawsNothing) {
    data.Write("configs/TrainTradeOffersConfig.json",
               R"({"TrainTrade": [], "TrainTradeContainers": []})");
    config_test::ServiceRig empty{data.Root()};
    empty.service.Load();
    TradeOffersCreator bare(completed, maps, empty.service, stock, garage, truck, saves, clock,
                            scavengers, unlocks, tool, gather, players);
    // Forces a draw. Without it the empty saved set would give the same empty list and the missing
    // containers would never be looked at.
    clock.resetDue = true;
    engine::LogCapture log;
    EXPECT_TRUE(bare.GetTradeOffers(TradeType::Train, true).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no containers"));
}

}  // namespace
}  // namespace game
