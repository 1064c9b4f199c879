/*
 * Checks which inventory gains a collecting tracker adds to its totals, and what it passes on for
 * saving. Gains enter through the real inventory, the tracker hears them once started, and its
 * strategy decides whether a resource's source counts. Counted gains reach both the tracker's
 * totals and the strategy, which writes them into a journal the tests compare. Totals restored
 * through Add bypass the journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/platform/ICurrencyEvents.h"
#include "items/inventory/Inventory.h"
#include "items/tracker/InventoryCollectingTracker.h"
#include "items/tracker/InventoryCollectingTrackerFactory.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// Counts "harvesting" and "combat"; writes down what it is handed.
class RecordingStrategy final : public IInventoryCollectingStrategy {
public:
    // Keeps a reference, so the journal must outlive the strategy. The fixture declares journal
    // before made, and members are destroyed in reverse order.
    explicit RecordingStrategy(Journal& journal) : journal_(journal) {}
    bool Counts(std::string_view source) const override {
        return source == "harvesting" || source == "combat";
    }
    // Writes the amount of the single gain, not the running total: gains of 5 and 3 Wood give
    // "saved Wood 5" and "saved Wood 3".
    void OnResourceCounted(const std::string& key, int amount) override {
        journal_.push_back("saved " + key + " " + std::to_string(amount));
    }
    void OnEquipmentCounted(const Equipment& equipment) override {
        journal_.push_back("saved " + equipment.UniqueId());
    }

private:
    Journal& journal_;
};

class QuietCurrencyEvents final : public ICurrencyEvents {
public:
    void SoftIncome(int, int, std::string_view) override {}
    void SoftOutcome(int, int, std::string_view) override {}
    void HardIncome(int, int, std::string_view) override {}
    void HardOutcome(int, int, std::string_view) override {}
};

class AnyTool final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return 1; }
    bool IsMaxLevel() override { return false; }
};

// Shared by all boots made here; b1 and b2 differ only in their unique id.
const std::string kBootsId = "bb9042bc-bdbd-5049-8660-cf555dfee5a5";

// A tracker made by the factory over the real inventory and the shipped configuration.
class Tracker : public ::testing::Test {
protected:
    Tracker() {
        // The configuration is loaded before the inventory initializes, and the tracker is made
        // last, over an inventory that is already set up.
        configs.service.Load();
        inventory.InitializeAsync().Forget();
        made = factory.Create(std::make_unique<RecordingStrategy>(journal));
        // A borrowed view of the object that made owns, for calls on the concrete class. It is
        // valid only as long as made holds the tracker.
        tracker = dynamic_cast<InventoryCollectingTracker*>(made.get());
        tracker->OnResourcesUpdated().Subscribe([this] { ++updates; });
    }
    // Goes through the inventory and never touches the tracker, so a total can change only if the
    // tracker is listening. The key must name an existing resource, since the result is used
    // unchecked.
    void Gain(const std::string& key, int amount, std::string_view source) {
        inventory.GetResource(key)->Add(amount, source);
    }
    static Equipment Boots(const std::string& id) {
        return Equipment(id, kBootsId, {ItemQuality::Great, Grade::GradeI}, true, 1);
    }
    using Totals = std::vector<std::pair<std::string, int>>;

    engine::LogCapture log;
    Journal journal;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::QuietAnalytics analytics;
    QuietCurrencyEvents currencyEvents;
    AnyTool tool;
    test_support::QuietItemsFactory uniqueItems;
    // Built from the members above, so they have to be declared before it; the factory below needs
    // the inventory in the same way.
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    InventoryCollectingTrackerFactory factory{inventory};
    std::unique_ptr<IInventoryCollectingTracker> made;
    InventoryCollectingTracker* tracker = nullptr;
    int updates = 0;
};

TEST_F(Tracker, CountsNothingUntilStartedAndCountedGainsAddUpInOneEntry) {
    Gain("Wood", 4, "harvesting");
    EXPECT_TRUE(tracker->CollectedResources().empty()) << "a new tracker is not tracking";

    tracker->StartTracking();
    // With a second subscription, the gains of 5 and 3 would total 16 and leave four journal
    // entries instead of two.
    tracker->StartTracking();  // subscribes once
    Gain("Wood", 5, "harvesting");
    Gain("Wood", 3, "combat");
    Gain("Metal", 2, "trader");
    // 5 + 3 = 8: the 4 gained before the start is not caught up, and Metal gets no entry because
    // the strategy refuses "trader".
    EXPECT_EQ(tracker->CollectedResources(), (Totals{{"Wood", 8}}));
    EXPECT_EQ(tracker->CollectedAmount("Wood"), 8);
    EXPECT_EQ(tracker->CollectedAmount("Metal"), 0);
    EXPECT_EQ(journal, (Journal{"saved Wood 5", "saved Wood 3"}));
    // The refused Metal gain raises the event too, so an update does not mean that a total
    // changed.
    EXPECT_EQ(updates, 3) << "raised after every gain the tracker hears";
}

TEST_F(Tracker, PausingKeepsTheTotalsAndClearingKeepsTracking) {
    tracker->StartTracking();
    Gain("Wood", 5, "harvesting");
    tracker->PauseTracking();
    Gain("Wood", 7, "harvesting");
    EXPECT_EQ(tracker->CollectedAmount("Wood"), 5);

    tracker->StartTracking();
    Gain("Wood", 1, "harvesting");
    // 5 + 1 = 6: the 7 gained during the pause is lost for good, not added on resuming.
    EXPECT_EQ(tracker->CollectedAmount("Wood"), 6);

    tracker->Clear();
    // No StartTracking in between: clearing drops the 6 but keeps the subscription, so the new
    // entry starts at 2.
    Gain("Wood", 2, "harvesting");
    EXPECT_EQ(tracker->CollectedResources(), (Totals{{"Wood", 2}}));
}

TEST_F(Tracker, EveryEquipmentGainCountsWhateverItsSource) {
    tracker->StartTracking();
    // The strategy's Counts would refuse "merchant", yet the piece is collected and saved like the
    // one from combat.
    inventory.AddItem(Boots("b1"), "merchant");
    inventory.AddItem(Boots("b2"), "combat");
    ASSERT_EQ(tracker->CollectedEquipment().size(), 2u);
    EXPECT_EQ(tracker->CollectedEquipment()[1].UniqueId(), "b2");
    EXPECT_EQ(journal, (Journal{"saved b1", "saved b2"}));
}

TEST_F(Tracker, ResumingRestoresTheSavedTotalsWithoutSavingThemAgain) {
    // Only Wood survives: an unknown key and an amount of 0 are each skipped with a log line,
    // without stopping the rest.
    tracker->Add(std::vector<ResourceInfo>{
        {"Wood", 12, false}, {"NoSuchResource", 3, false}, {"Metal", 0, false}});
    tracker->Add(std::vector<Equipment>{Boots("b1")});
    EXPECT_EQ(tracker->CollectedResources(), (Totals{{"Wood", 12}}));
    EXPECT_EQ(tracker->CollectedEquipment().size(), 1u);
    EXPECT_TRUE(journal.empty()) << "the record already holds them";
    EXPECT_TRUE(log.Contains("\"NoSuchResource\""));
    EXPECT_TRUE(log.Contains("0 \"Metal\""));

    tracker->StartTracking();
    Gain("Wood", 3, "harvesting");
    // 12 restored + 3 gained = 15, so new gains continue the restored entry.
    EXPECT_EQ(tracker->CollectedAmount("Wood"), 15);
}

TEST_F(Tracker, AGainWithoutStrategyIsLoggedAndNotCounted) {
    // A null strategy is accepted, and tracking can still be started; the gain then ends in an
    // error log, not in a total.
    tracker->SetStrategy(nullptr);
    tracker->StartTracking();
    Gain("Wood", 5, "harvesting");
    EXPECT_TRUE(tracker->CollectedResources().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Resource collecting strategy not set"));
}

TEST_F(Tracker, DisposingStopsListening) {
    tracker->StartTracking();
    // Dispose leaves the object alive, still owned by made, so the totals can be read through
    // tracker afterwards.
    made->Dispose();
    Gain("Wood", 5, "harvesting");
    EXPECT_TRUE(tracker->CollectedResources().empty());
}

}  // namespace
}  // namespace game
