/*
 * Checks the sum that says how much of a resource the hub's goals still need beyond the stock. The
 * stubs below are the sources of that sum: buildings, the next tool level, the garage objective,
 * the scavengers' level, trades and the inventory. A test fills some of them and asks Needed(),
 * which adds the demands and takes off what is held. ConvertersInfo gets the stubs by reference
 * before any goal is set, so each question has to read their present state.
 */
#include "economy/converters/ConvertersInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/records/GarageConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/ScavengersConfig.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/ITradeService.h"
#include "engine/scene/World.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IRepairableRegistry.h"
#include "foundation/contracts/hub/IScavengersLevel.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/ToolLevelStub.h"
#include "world/map/MapChunk.h"

namespace game {
namespace {

// Every call makes a new config object, so two packs of Wood share nothing but the key, and the
// sums can come out right only if resources are matched by key.
engine::AssetRef<ResourceBaseConfig> ResourceOf(const std::string& key) {
    auto config = std::make_shared<ResourceBaseConfig>();
    config->key = key;
    return engine::AssetRef<ResourceBaseConfig>("Resource" + key, config);
}

ResourcePack Pack(const std::string& key, int amount) {
    ResourcePack pack;
    pack.resource = ResourceOf(key);
    pack.amount = amount;
    return pack;
}

// Holds what the test gives it, by key.
struct HeldResources : test_support::FakeInventory {
    // Gives null for a key that was never held, which ConvertersInfo has to count as zero. The
    // first entry of a key wins, so holding the same key twice in one test would not add up.
    Resource* GetResource(const std::string& key) override {
        for (auto& resource : held) {
            if (resource->Key() == key) {
                return resource.get();
            }
        }
        return nullptr;
    }
    std::vector<std::unique_ptr<Resource>> held;
};

struct PlainBuilding : test_support::FakeRepairableBuilding {
    engine::Transform* BuildingTransform() const override { return nullptr; }
};

// The entries pair a building with its chunk. Either pointer may be null, and the tests use both
// cases.
struct Repairables : IRepairableRegistry {
    std::vector<RegisteredRepairable> RegisteredRepairables() const override { return entries; }
    std::vector<RegisteredRepairable> entries;
};

// A null next means a tool at its highest level. Both queries read the same pointer, so they
// cannot contradict each other.
struct NextTool : test_support::ToolLevelStub {
    int GetToolLevel() override { return 1; }
    bool IsMaxLevel() override { return next == nullptr; }
    const WeaponUpgradeConfig* GetUpgradeToNextLevel() override { return next; }
    const WeaponUpgradeConfig* next = nullptr;
};

// The tests set only the current objective; the other answers are neutral fillers that the
// interface demands. A null current also gives index -1, so both ways of asking tell of no
// objective.
struct CurrentGarageObjective : IGarageObjectivesService {
    engine::Event<>& OnObjectiveClaimed() override { return claimed; }
    engine::Event<int, int>& OnSpecificObjectiveClaimed() override { return specificClaimed; }
    const CarLevelConfig* GetLevelConfig(int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetLevelObjectiveConfig(int, int) override { return nullptr; }
    void ForceCompleteObjective(int, int) override {}
    bool IsObjectiveInProgress(int, int) override { return false; }
    bool IsObjectiveCompleted(int, int) override { return false; }
    int GetCurrentObjectiveIndex() override { return current != nullptr ? 0 : -1; }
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
    CarLevelObjectiveData& GetLevelObjectiveData(int, int) override { return data; }
    void SetStartTime(const std::string&, int, int) override {}
    const ResourcePack* GetPossibleRewardResources(int, int) override { return nullptr; }
    const CarLevelObjectivesConfig* GetCurrentObjectiveConfig() override { return current; }
    bool ReadyToClaimObjectivesExist() override { return false; }
    std::optional<std::pair<int, int>> GetCarLevelAndIndexByConfig(
        const CarLevelObjectivesConfig&) override {
        return std::nullopt;
    }
    engine::Event<> claimed;
    engine::Event<int, int> specificClaimed;
    CarLevelObjectiveData data;
    const CarLevelObjectivesConfig* current = nullptr;
};

struct ScavengersAtLevel : IScavengersLevel {
    const ScavengersLevelConfig* CurrentLevelConfig() override { return level; }
    const ScavengersLevelConfig* level = nullptr;
};

// Lists, per reward key, the trades the service would answer (those not running).
struct ListedTrades : ITradeService {
    engine::Event<const TradeData&>& OnTradeStateChanged() override { return changed; }
    engine::Event<const TradeOffer&>& OnTradeClaimed() override { return claimed; }
    void StartTrade(TradeData&) override {}
    void ForceFinishTrade(TradeData&) override {}
    void SetTradeStartTime(TradeData&, const std::string&) override {}
    std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData&) override {
        return std::nullopt;
    }
    bool IsTradeCompleted(const TradeData&) override { return false; }
    bool IsTradeInProgress(const TradeData& trade) override { return trade.Started(); }
    bool CanStartTrade(const TradeData&) override { return false; }
    std::optional<TradeData> TryGetTradeWithResourceReward(const std::string&) override {
        return std::nullopt;
    }
    // Adds matches to the caller's list without clearing it, and leaves out running trades, so the
    // price of a trade already started does not reach the sum.
    bool TryGetTradesWithResourceReward(const std::string& key,
                                        std::vector<TradeData>& found) override {
        for (const TradeData& trade : trades) {
            if (trade.tradeOffer.offerResource.Get()->key == key && !IsTradeInProgress(trade)) {
                found.push_back(trade);
            }
        }
        return !found.empty();
    }
    std::vector<TradeData> GetTrades(TradeType) override { return trades; }
    bool CompletedTradesExist(TradeType) override { return false; }
    engine::Event<const TradeData&>& OnTradeStarted() override { return changed; }
    engine::Event<const TradeData&>& OnTradeCompleted() override { return changed; }

    engine::Event<const TradeData&> changed;
    engine::Event<const TradeOffer&> claimed;
    std::vector<TradeData> trades;
};

// The hub's goals as each test sets them, over one open and one locked chunk.
class ConvertersInfoTest : public ::testing::Test {
protected:
    ConvertersInfoTest() {
        // The open chunk stays as created, which counts as unlocked; the other one is locked
        // explicitly.
        openChunk = world.CreateGameObject("Open")->AddComponent<MapChunk>();
        lockedChunk = world.CreateGameObject("Locked")->AddComponent<MapChunk>();
        lockedChunk->isObjectsTinted = false;
        lockedChunk->SetUnlock(false, false);
    }

    void Hold(const std::string& key, int amount) {
        inventory.held.push_back(std::make_unique<Resource>(key, amount));
    }
    PlainBuilding& Building(std::vector<ResourcePack> required, const MapChunk* chunk) {
        // Held by unique_ptr so that the raw pointer registered below, and the returned reference,
        // stay valid when the list grows.
        auto& building = buildings.emplace_back(std::make_unique<PlainBuilding>());
        building->required = std::move(required);
        repairables.entries.push_back({building.get(), chunk});
        return *building;
    }
    // The reference is good until the next call, which may move the trades as the list grows. The
    // trade counts as not running unless the test gives it a start time.
    TradeData& Trade(const std::string& rewardKey, std::vector<ResourcePack> price) {
        TradeData& trade = trades.trades.emplace_back();
        trade.tradeOffer.offerResource = ResourceOf(rewardKey);
        trade.tradeOffer.offerResourceAmount = 1;
        for (ResourcePack& pack : price) {
            trade.tradeOffer.requiredResourcePacks.emplace_back(std::move(pack));
        }
        return trade;
    }
    int Needed(const std::string& key) { return info.SumCurrentConvertersRequirements(key); }

    engine::World world;
    MapChunk* openChunk = nullptr;
    MapChunk* lockedChunk = nullptr;
    std::vector<std::unique_ptr<PlainBuilding>> buildings;
    HeldResources inventory;
    Repairables repairables;
    NextTool tool;
    CurrentGarageObjective garage;
    ScavengersAtLevel scavengers;
    ListedTrades trades;
    // Declared last: it takes references to the members above, which have to be constructed before
    // it and outlive it.
    ConvertersInfo info{repairables, inventory, tool, garage, scavengers, trades};
};

// The converter widgets warn when a batch would make more than the still-needed amount.
TEST_F(ConvertersInfoTest, AnOpenBuildingNeedsWhatTheStockDoesNotCover) {
    Hold("Wood", 30);
    Building({Pack("Wood", 50), Pack("Stone", 5)}, openChunk);

    // 50 needed less 30 held. The comparison with a batch is strict, so making exactly the missing
    // 20 raises no warning.
    EXPECT_EQ(Needed("Wood"), 20);
    EXPECT_LT(Needed("Wood"), 25) << "a batch making 25 warns";
    EXPECT_FALSE(Needed("Wood") < 20) << "a batch making 20 does not";
    EXPECT_EQ(Needed("Stone"), 5) << "nothing held";
}

TEST_F(ConvertersInfoTest, OnlyUnassembledBuildingsOfUnlockedChunksCount) {
    Hold("Wood", 30);
    // Four entries that must not count, each for its own reason: locked chunk, already assembled,
    // no chunk, no building. The demand is thus 0, and 0 - 30 = -30.
    Building({Pack("Wood", 50)}, lockedChunk);
    Building({Pack("Wood", 70)}, openChunk).assembled = true;
    Building({Pack("Wood", 90)}, nullptr);
    repairables.entries.push_back({nullptr, openChunk});

    EXPECT_EQ(Needed("Wood"), -30) << "more held than needed stays negative";
}

// Every counted pack of Metal adds the Wood a listed Metal trade asks; a running one adds none.
TEST_F(ConvertersInfoTest, ListedTradesAddTheirPricePerCountedPackOfTheirReward) {
    Building({Pack("Metal", 3), Pack("Wood", 1)}, openChunk);
    WeaponUpgradeConfig nextLevel;
    nextLevel.upgradeResources.push_back({ResourceOf("Metal"), 4});
    tool.next = &nextLevel;
    // The price is added once per pack that asks for the reward, whatever the pack's amount: the
    // building's 3 Metal and the tool's 4 are two packs, so Wood gets 10 twice. The second Wood
    // price, 99, is passed over.
    Trade("Metal", {Pack("Stone", 2), Pack("Wood", 10), Pack("Wood", 99)});

    EXPECT_EQ(Needed("Wood"), 1 + 10 + 10) << "two Metal packs, the first Wood price each";
    EXPECT_EQ(Needed("Stone"), 2 + 2);

    // The start time makes this trade a running one. Were it counted, Wood would rise by 2 * 1000.
    Trade("Metal", {Pack("Wood", 1000)}).startTime = "2026/12/30 10:00:00";
    EXPECT_EQ(Needed("Wood"), 21) << "a running trade adds nothing";
}

TEST_F(ConvertersInfoTest, ToolGarageAndScavengerGoalsAddUpAndAbsentOnesCountNothing) {
    EXPECT_EQ(Needed("Wood"), 0) << "no goal at all";

    // The goals live on the test's stack and the stubs keep bare pointers to them, so they have to
    // exist for as long as Needed() is asked.
    WeaponUpgradeConfig nextLevel;
    nextLevel.upgradeResources.push_back({ResourceOf("Wood"), 7});
    tool.next = &nextLevel;
    CarLevelObjectivesConfig objective;
    objective.requiredResources = {Pack("Wood", 11)};
    garage.current = &objective;
    ScavengersLevelConfig level;
    level.upgrades.resize(2);
    level.upgrades[0].requirements = {Pack("Wood", 13)};
    level.upgrades[1].requirements = {Pack("Wood", 17), Pack("Stone", 1)};
    scavengers.level = &level;
    Hold("Wood", 8);

    // Both scavenger upgrades count, so the demand is 48, less the 8 held.
    EXPECT_EQ(Needed("Wood"), 7 + 11 + 13 + 17 - 8);
}

TEST_F(ConvertersInfoTest, HugeRequirementsClampInsteadOfWrapping) {
    const int most = std::numeric_limits<int>::max();
    // Twice the largest int does not fit an int, so the sum has to be kept in range before it is
    // returned.
    Building({Pack("Wood", most), Pack("Wood", most)}, openChunk);
    EXPECT_EQ(Needed("Wood"), most);

    Hold("Stone", most);
    // The lower end: the smallest int less the largest held amount lies far below the range.
    Building({Pack("Stone", std::numeric_limits<int>::min())}, openChunk);
    EXPECT_EQ(Needed("Stone"), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace game
