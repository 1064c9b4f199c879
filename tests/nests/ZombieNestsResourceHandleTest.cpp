/*
 * Checks how resources and equipment gained during a nest run are counted and copied into the
 * saved run. Gains are raised as inventory events; the strategy accepts or drops each resource
 * gain by its source, the tracker adds up what is accepted, and the service mirrors those totals
 * into the unfinished nest if there is one. The fixture puts the real tracker and service over a
 * fake inventory and a core that offers little beyond the save record. Each test raises events and
 * then compares the tracker's totals with the record.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "items/tracker/InventoryCollectingTrackerFactory.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/ZombieNestsCollectingStrategy.h"
#include "nests/run/ZombieNestsResourceHandleService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"
#include "persistence/records/ZombieNestsData.h"
#include "support/FakeInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// Only the nests record is reached through it.
class NestCore final : public IZombieNestsCoreFacade, public IZombieNestsSaveService {
public:
    // Parts that tracking has no business with throw, so a new dependency shows up as a failing
    // test. The remaining overrides return neutral values or do nothing.
    IZombieNestsGlobalProgressService& GlobalProgress() override { throw Unused(); }
    IZombieNestsLevels& Levels() override { throw Unused(); }
    // One object plays both the facade and its save service, so the record the service writes is
    // the very one the tests read.
    IZombieNestsSaveService& Saves() override { return *this; }
    IZombieNestsCalculator& Calculator() override { throw Unused(); }
    IZombieNestsPiggyBankService& PiggyBank() override { throw Unused(); }
    IZombieNestsGasMasksService& GasMasks() override { throw Unused(); }
    IZombieNestsAnalyticsService& Analytics() override { throw Unused(); }
    void StartZombieNest(int, bool, int) override { throw Unused(); }
    void FinishZombieNest() override { throw Unused(); }
    void ContinueZombieNest() override {}
    void FailZombieNest() override { throw Unused(); }
    void AbandonZombieNest() override { throw Unused(); }
    std::uint32_t GetCurrentSeed() override { return 0; }
    int GetCurrentLevel() override { return 0; }
    bool IsPlayerDead() override { return false; }
    bool IsPlayedAtLeastOnce() override { return false; }
    ZombieNestsData& GetZombieNestsSaveData() override { return nests; }
    bool HasAmountOfMutagenInBarrel(const std::string&) override { return false; }
    int GetMutagenInBarrel(const std::string&) override { return 0; }
    void SetMutagenInBarrel(const std::string&, int) override {}
    void DecreaseMutagenInBarrel(const std::string&, int) override {}
    void SaveFirstTimePlay() override {}
    bool IsFinishScreenShown() override { return false; }
    void SetFinishScreenShown() override {}
    void SaveCompletableCompletion(const std::string&) override {}
    bool IsCompletableCompleted(const std::string&) override { return false; }
    // Throws on purpose: the collected list is reached through the save record, not through this
    // shortcut.
    std::vector<ResourceInfo>& GetCollectedResources() override { throw Unused(); }
    int GetReviveAmount() override { return 0; }

    ZombieNestsData nests;

private:
    static std::logic_error Unused() { return std::logic_error("not reached by the tracking"); }
};

// Knows every resource it is asked for; gains are raised by the test as the inventory would.
class StockInventory final : public test_support::FakeInventory {
public:
    Resource* GetResource(const std::string& key) override {
        // Indexing inserts an empty pointer for an unknown key, which is then filled with a
        // resource of amount 0. Later calls return the same object.
        auto& held = stock[key];
        if (!held) {
            held = std::make_shared<Resource>(key, 0);
        }
        return held.get();
    }
    void Gain(const std::string& key, int amount, std::string_view source) {
        // Only the event is raised; the resource's own amount stays 0. The totals in these tests
        // therefore come from the event's amount and not from the stock.
        addedWithSource.Raise(*GetResource(key), amount, source);
    }
    std::map<std::string, std::shared_ptr<Resource>> stock;
};

// The nest scene's service over the real tracker. "Ammo" is gatherable and "currency_coins" a
// currency in the data.
class NestResourceHandle : public ::testing::Test {
protected:
    // The body runs after the members are built, so the configs are loaded when the service
    // already exists but before a test raises its first gain.
    NestResourceHandle() { configs.service.Load(); }
    // Dereferences the optional unchecked, so a test must emplace the unfinished nest before
    // calling this.
    std::vector<ResourceInfo>& Saved() { return core.nests.UnfinishedNest->collectedResources; }
    using Totals = CollectedAmounts;

    engine::LogCapture log;
    config_test::ServiceRig configs;
    StockInventory inventory;
    NestCore core;
    InventoryCollectingTrackerFactory trackers{inventory};
    ZombieNestsResourceHandleService service{trackers, core, configs.service};
};

TEST(ZombieNestsCollectingStrategy, CountsHarvestingKillsAndDebugGainsOnly) {
    NestCore core;
    ZombieNestsCollectingStrategy strategy(core);
    for (const char* counted : {"harvesting", "combat", "debug"}) {
        EXPECT_TRUE(strategy.Counts(counted)) << counted;
    }
    // The empty source and the capitalised "Combat" show that the match is exact and
    // case-sensitive.
    for (const char* ignored :
         {"expedition_bonus_multiplier", "equipment_chest", "trader", "", "Combat"}) {
        EXPECT_FALSE(strategy.Counts(ignored)) << ignored;
    }
}

// Counting starts with the scene's service; each counted gain also lands in the unfinished
// nest, one entry per resource; equipment is counted but not saved there.
TEST_F(NestResourceHandle, CountedGainsAddUpInTheTrackerAndInTheUnfinishedNest) {
    core.nests.UnfinishedNest.emplace();
    inventory.Gain("Ammo", 5, "combat");
    inventory.Gain("Ammo", 3, "harvesting");
    inventory.Gain("Ammo", 4, "expedition_bonus_multiplier");
    Equipment boots;
    inventory.addItem.Raise(boots);

    // 5 from combat and 3 from harvesting make 8; the 4 from the bonus multiplier are dropped by
    // source. The boots do not appear among the resources.
    EXPECT_EQ(service.GetCollectedResources(), (Totals{{"Ammo", 8}}));
    // Two accepted gains of one resource grow a single entry instead of appending a second.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Key, "Ammo");
    EXPECT_EQ(Saved()[0].Amount, 8);
    EXPECT_EQ(service.GetCollectedEquipment().size(), 1u);
}

// A continued run starts from the saved totals without writing them into the record again.
TEST_F(NestResourceHandle, AContinuedRunStartsFromItsSavedTotalsWithoutCountingThemTwice) {
    core.nests.UnfinishedNest.emplace();
    Saved().emplace_back("Ammo", 12, false);
    // Seeds the tracker from the record. If this were handled like a gain, the 12 would be written
    // back on top of itself and the record would read 24.
    service.InventoryCollectingTracker().Add(Saved());
    EXPECT_EQ(service.GetCollectedResources(), (Totals{{"Ammo", 12}}));
    EXPECT_EQ(Saved()[0].Amount, 12);

    inventory.Gain("Ammo", 2, "combat");
    EXPECT_EQ(service.GetCollectedResources(), (Totals{{"Ammo", 14}}));
    // The new gain of 2 is added to the saved 12, so tracker and record agree again.
    EXPECT_EQ(Saved()[0].Amount, 14);
}

TEST_F(NestResourceHandle, WithoutAnUnfinishedNestGainsAreCountedInMemoryOnly) {
    inventory.Gain("Ammo", 2, "combat");
    EXPECT_EQ(service.GetCollectedResources(), (Totals{{"Ammo", 2}}));
    // A gain must not create a run: the record stays empty while the tracker still counts.
    EXPECT_FALSE(core.nests.UnfinishedNest.has_value());
}

TEST_F(NestResourceHandle, GatherableResourcesAreListedApartAndDisposalStopsCounting) {
    inventory.Gain("Ammo", 2, "combat");
    inventory.Gain("currency_coins", 5, "combat");
    EXPECT_EQ(service.GetCollectedGatherableResources(), (Totals{{"Ammo", 2}}));

    service.Dispose();
    inventory.Gain("Ammo", 2, "combat");
    // The totals stay readable after disposal, but Ammo remains 2 instead of 4 because the last
    // gain is no longer heard.
    EXPECT_EQ(service.GetCollectedResources(), (Totals{{"Ammo", 2}, {"currency_coins", 5}}));
}

}  // namespace
}  // namespace game
