/*
 * Checks the inventory against loaded configuration and an in-memory save record. Analytics,
 * currency events and the inventory's own events all append text lines to one shared journal, so a
 * test can compare the exact order across them. A typical test seeds the record, calls Initialize,
 * clears the journal after its setup steps, and then performs the one change it wants to examine.
 * Log capture covers the problems that loading reports instead of raising events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "items/inventory/Inventory.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/ToolLevelStub.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;

// Turns each analytics call into one journal line. A gain of 10 coins on top of 90 from a merchant
// reads "movement currency_coins 10 from 90 merchant"; equipment uses the piece's unique id in
// place of the key.
class RecordingAnalytics : public test_support::QuietAnalytics {
public:
    explicit RecordingAnalytics(Journal& journal) : journal_(journal) {}
    void SendResourceMovement(const ResourceMovementData& data) override {
        journal_.push_back("movement " + data.Resource->Key() + " " +
                           std::to_string(data.ChangeAmount) + " from " +
                           std::to_string(data.AmountBeforeTransaction) + " " + data.Source);
    }
    void SendResourceMovement(const EquipmentResourceMovementData& data) override {
        journal_.push_back("movement " + data.Equipment->UniqueId() + " " +
                           std::to_string(data.ChangeAmount) + " from " +
                           std::to_string(data.AmountBeforeTransaction) + " " + data.Source);
    }
    void SendEquipmentStateChanged() override { journal_.push_back("equipment state"); }
    void SendPlayerStateChanged() override { journal_.push_back("player state"); }

private:
    Journal& journal_;
};

// Writes soft and hard currency events as "what amount of total place". The tests expect the total
// to be the balance before the change: 10 coins gained on 90 reads "10 of 90", not "10 of 100".
class RecordingCurrencyEvents : public ICurrencyEvents {
public:
    explicit RecordingCurrencyEvents(Journal& journal) : journal_(journal) {}
    void SoftIncome(int amount, int total, std::string_view place) override {
        Write("soft income", amount, total, place);
    }
    void SoftOutcome(int amount, int total, std::string_view place) override {
        Write("soft outcome", amount, total, place);
    }
    void HardIncome(int amount, int total, std::string_view place) override {
        Write("hard income", amount, total, place);
    }
    void HardOutcome(int amount, int total, std::string_view place) override {
        Write("hard outcome", amount, total, place);
    }

private:
    void Write(const char* what, int amount, int total, std::string_view place) {
        journal_.push_back(std::string(what) + " " + std::to_string(amount) + " of " +
                           std::to_string(total) + " " + std::string(place));
    }
    Journal& journal_;
};

// The level is a public field, so a test can raise it halfway and ask the same question of the
// inventory again.
class FixedTool : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 1;
};

// Wood is granted by the one unique item, "wood-unique-1".
class OneUniqueItem : public test_support::QuietItemsFactory {
public:
    // Null for every other key is how the inventory learns that a resource has no unique item.
    const UniqueItemTemplate* GetUniqueItem(const std::string& key) override {
        return key == "Wood" ? &wood_ : nullptr;
    }

private:
    UniqueItemTemplate wood_{"wood-unique-1", nullptr};
};

const std::string kBootsId = "bb9042bc-bdbd-5049-8660-cf555dfee5a5";

// The inventory over the shipped configuration and an in-memory record, every analytics call
// and event written to one journal so their order shows.
class InventoryFixture : public ::testing::Test {
protected:
    // Subscribing happens here, before a test calls Initialize, so any event raised while the save
    // is loaded would land in the journal. The configuration is loaded here too, ahead of that
    // call.
    InventoryFixture() {
        configs.service.Load();
        inventory.OnAnyResourceChanged().Subscribe([this] { journal.push_back("any changed"); });
        inventory.OnResourceAdded().Subscribe([this](Resource& r, int change) {
            journal.push_back("added " + r.Key() + " " + std::to_string(change));
        });
        // A gain raises both this event and the one without a source. The extra source at the end
        // of the line tells the two apart in the journal.
        inventory.OnResourceAddedWithSource().Subscribe(
            [this](Resource& r, int change, std::string_view source) {
                journal.push_back("added " + r.Key() + " " + std::to_string(change) + " " +
                                  std::string(source));
            });
        inventory.OnResourceRemoved().Subscribe([this](Resource& r, int change) {
            journal.push_back("removed " + r.Key() + " " + std::to_string(change));
        });
        inventory.OnAddItem().Subscribe(
            [this](Equipment& e) { journal.push_back("add item " + e.UniqueId()); });
        inventory.OnRemoveItem().Subscribe(
            [this](Equipment& e) { journal.push_back("remove item " + e.UniqueId()); });
    }
    // Tests both seed and inspect the save through this reference, which relies on LoadData
    // handing out the same record each time.
    InventorySaveData& Record() { return *saves.LoadData<InventorySaveData>(); }
    // The returned task is dropped and the tests assert right afterwards, so start-up has to
    // complete within this call.
    void Initialize() { inventory.InitializeAsync().Forget(); }
    // Pieces made here differ only by id and share configuration, quality and grade, which is what
    // lets them count as the same stats.
    static Equipment Boots(const std::string& id) {
        return Equipment(id, kBootsId, {ItemQuality::Great, Grade::GradeI}, true, 1);
    }
    // Finds the first saved entry with the key, or null. The pointer leads into the record's
    // vector, so look it up again after anything that may add an entry.
    const ResourceInfo* Entry(const std::string& key) {
        for (const ResourceInfo& entry : Record().collectedResources) {
            if (entry.Key == key) {
                return &entry;
            }
        }
        return nullptr;
    }

    engine::LogCapture log;
    // Declared before the doubles that hold a reference to it, and those before the inventory that
    // uses them. Members are built in this order and destroyed in reverse, so keep the order.
    Journal journal;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    RecordingAnalytics analytics{journal};
    RecordingCurrencyEvents currencyEvents{journal};
    FixedTool tool;
    OneUniqueItem uniqueItems;
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
};

TEST_F(InventoryFixture, StartUpLoadsTheSavedStockQuietlyAndKeepsTheFirstOfADuplicate) {
    // Wood is saved twice, so the first amount, 12, must win over 40. Metal is saved as -3 and
    // must read 0.
    Record().collectedResources = {{"Wood", 12, false}, {"Wood", 40, false}, {"Metal", -3, true}};
    Record().inventoryItems = {Boots("b1"), Equipment("x", "no-such-config", {}, false, 1)};
    Initialize();
    EXPECT_EQ(&inventory.Items(), &Record().inventoryItems) << "Items is the record's own list";
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 12);
    EXPECT_EQ(log.Count("Resource Wood already exists in the inventory. Cheating attempt "
                        "probably."),
              1);
    EXPECT_EQ(inventory.GetResource("Metal")->Amount(), 0) << "a negative saved amount";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "saved amount -3 of Metal"));
    EXPECT_TRUE(journal.empty()) << "loading raises no events";
    ASSERT_EQ(inventory.Items().size(), 2u);
    EXPECT_NE(inventory.Items()[0].Config(), nullptr);
    EXPECT_EQ(inventory.Items()[1].Config(), nullptr) << "kept, unlinked";
    EXPECT_TRUE(log.Contains("Equipment with configId not found: no-such-config"));
}

TEST_F(InventoryFixture, AChangeWritesTheRecordThenAnalyticsThenTheEventsInOrder) {
    Initialize();
    Resource* coins = inventory.GetResource("currency_coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->IsNew());
    EXPECT_EQ(Entry("currency_coins"), nullptr) << "no entry before the first gain";
    // Brings the balance to 90 under another source; the journal is then cleared so only the gain
    // of 10 is compared.
    coins->Add(90, "setup");
    journal.clear();
    coins->Add(10, "merchant");
    EXPECT_EQ(journal, (Journal{"movement currency_coins 10 from 90 merchant",
                                "soft income 10 of 90 merchant", "any changed",
                                "added currency_coins 10", "added currency_coins 10 merchant"}));
    journal.clear();
    // Spends the whole balance of 90 + 10, which also leads to the entry at 0 checked at the end.
    // A spend has a single removal event, with a negative change and no source.
    ASSERT_TRUE(coins->TrySpend(100, "shop"));
    EXPECT_EQ(journal,
              (Journal{"movement currency_coins -100 from 100 shop", "soft outcome 100 of 100 shop",
                       "any changed", "removed currency_coins -100"}));
    Resource* gems = inventory.GetResource("currency_gems");
    gems->Add(100, "setup");
    journal.clear();
    ASSERT_TRUE(gems->TrySpend(30, "crate"));
    EXPECT_EQ(journal,
              (Journal{"movement currency_gems -30 from 100 crate", "hard outcome 30 of 100 crate",
                       "any changed", "removed currency_gems -30"}));
    ASSERT_NE(Entry("currency_coins"), nullptr);
    EXPECT_EQ(Entry("currency_coins")->Amount, 0) << "an entry is kept at 0";
}

TEST_F(InventoryFixture, AGainClampedToNothingIsReportedAsARemovalOfZero) {
    Initialize();
    Resource* gems = inventory.GetResource("currency_gems");
    // With the balance at the largest int, adding 5 leaves no room, so the applied change is 0. No
    // currency event follows, and a change of 0 takes the removal branch.
    gems->Add(std::numeric_limits<int>::max(), "setup");
    journal.clear();
    gems->Add(5, "reward");
    EXPECT_EQ(journal, (Journal{"movement currency_gems 0 from 2147483647 reward", "any changed",
                                "removed currency_gems 0"}));
}

TEST_F(InventoryFixture, EquipmentGrantsAndRemovalsReportSameStatsCountsAndTheState) {
    Initialize();
    inventory.AddItem(Boots("b1"), "reward");
    inventory.AddItem(Boots("b2"), "reward");
    journal.clear();
    inventory.AddItem(Boots("b3"), "merchant");
    // The count before the grant is 2 because b1 and b2 share the stats of b3. When adding, the
    // state is sent before the item event; when removing, it comes after.
    EXPECT_EQ(journal,
              (Journal{"movement b3 1 from 2 merchant", "equipment state", "add item b3"}));
    EXPECT_NE(inventory.FindItem("b3")->Config(), nullptr);
    journal.clear();
    inventory.AddItem(Boots("b3"), "again");
    EXPECT_TRUE(journal.empty()) << "a held ID is not added twice";
    EXPECT_EQ(inventory.Items().size(), 3u);

    // An unknown id gives no movement and no item event, yet the equipment state is still sent.
    inventory.RemoveItem("nope", "merge");
    EXPECT_EQ(journal, (Journal{"equipment state"}));
    journal.clear();
    inventory.RemoveItem("b1", "merge");
    EXPECT_EQ(journal,
              (Journal{"movement b1 -1 from 3 merge", "remove item b1", "equipment state"}));
    EXPECT_EQ(inventory.FindItem("b1"), nullptr);
}

TEST_F(InventoryFixture, AUniqueItemCountsAsCollectedByItsIdNotByTheKey) {
    Initialize();
    // Ids of other items, and the key itself, are no proof of the unique one.
    Record().collectedUniqueItemsIds = {"other-item", "Wood"};
    struct Case {
        const char* name;
        const char* key;
        bool collected;
        bool expected;
    };
    const Case cases[] = {
        {"a key that is not unique", "Metal", true, false},
        {"an uncollected unique item", "Wood", false, false},
        {"a collected unique item", "Wood", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.collected) {
            Record().collectedUniqueItemsIds.emplace_back("wood-unique-1");
            // Present in the collected case for Metal too, where the answer must stay false
            // because the factory knows no unique item for that key.
            Record().collectedUniqueItemsIds.emplace_back("metal-unique-1");
        }
        EXPECT_EQ(inventory.IsRequiredItemUniqueAndCollected(c.key), c.expected);
        // Cuts the list back to the two seeded ids so that one case does not leak into the next.
        Record().collectedUniqueItemsIds.resize(2);
    }
}

TEST_F(InventoryFixture, TheLeastOwnedScrapWinsTiesGoToDatabaseOrder) {
    Initialize();
    const DatabaseConfig& database = *configs.service.Database();
    const std::vector<const MaterialResourceConfig*> scraps = database.GetAllScrapResources();
    // The first two scraps are indexed below, so the test stops here if the configuration has
    // fewer.
    ASSERT_GE(scraps.size(), 2u);
    // Every scrap from the third on gets 9, leaving the first two tied at 0. Giving the first one
    // 5 later makes the second the sole least owned.
    for (std::size_t i = 2; i < scraps.size(); ++i) {
        inventory.GetResource(scraps[i]->key)->Add(9, "setup");
    }
    EXPECT_EQ(inventory.GetLeastOwnedMaterial(), scraps[0]) << "ties go to database order";
    inventory.GetResource(scraps[0]->key)->Add(5, "setup");
    EXPECT_EQ(inventory.GetLeastOwnedMaterial(), scraps[1]);
    std::vector<std::string> all;
    for (const MaterialResourceConfig* scrap : scraps) {
        all.push_back(scrap->key);
    }
    // The list names keys to leave out; with every scrap excluded there is nothing to choose, and
    // the result is null.
    EXPECT_EQ(inventory.GetLeastOwnedMaterial(&all), nullptr);

    // The choice of scraps is random, so only the sum of the amounts is checked, not which packs
    // come back.
    const std::vector<ResourcePack> packs = inventory.GetRandomScraps(3);
    EXPECT_EQ(std::accumulate(packs.begin(), packs.end(), 0,
                              [](int sum, const ResourcePack& pack) { return sum + pack.amount; }),
              3);
}

TEST_F(InventoryFixture, SmallQuestionsOfTheStock) {
    Initialize();
    // The lookup alone creates the resource at amount 0, which must not count as news until
    // something is gained.
    inventory.GetResource("Wood");
    EXPECT_FALSE(inventory.IsNewItemAvailable()) << "a new resource at 0 is not news";
    inventory.GetResource("Wood")->Add(1, "harvesting");
    EXPECT_TRUE(inventory.IsNewItemAvailable());
    inventory.MarkAllResourcesAsSeen();
    EXPECT_FALSE(inventory.IsNewItemAvailable());
    EXPECT_FALSE(Entry("Wood")->IsNew);

    EXPECT_FALSE(inventory.CanBeGathered("Wood")) << "no gem price";
    // A price alone is not enough: at tool level 1 Wood is still refused, and the same price
    // passes once the level is 2.
    configs.service.RemoteGameConfig().resourcesBalance.resourcePricesInGems = {
        ResourcePrice("Wood", 1.0f, 2)};
    EXPECT_FALSE(inventory.CanBeGathered("Wood"));
    tool.level = 2;
    EXPECT_TRUE(inventory.CanBeGathered("Wood"));

    EXPECT_TRUE(inventory.HaveEnoughResourceAmount("Wood", 1));
    EXPECT_FALSE(inventory.HaveEnoughResourceAmount("Wood", 2));
    // Even an amount of 0 is refused for an unknown key, and asking does not add it: the list
    // below still holds only Wood.
    EXPECT_FALSE(inventory.HaveEnoughResourceAmount("Unobtainium", 0));
    EXPECT_EQ(inventory.GetResources().size(), 1u);
}

}  // namespace
}  // namespace game
