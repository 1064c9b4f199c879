/*
 * Tests trinket rarity upgrades from start-up to the final step: creating and repairing the saved
 * entries, refusing what cannot be paid or has no next step, and the sequence of effects when an
 * upgrade succeeds. Start turns whatever the record holds into six entries ordered by type, and
 * the upgrade service then works on those entries, the inventory and the cost table. Tests set
 * rarities and stock directly and compare record, inventory, journal and analytics afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/items/trinkets/TrinketsRig.h"

namespace trinkets_test {
namespace {

class TrinketsUpgrade : public ::testing::Test, protected TrinketsRig {
protected:
    // For a trinket that still has a next step; at the last rarity the service returns no price to
    // read.
    std::vector<int> PriceAmounts(TrinketType type) {
        std::vector<int> amounts;
        const std::optional<trinkets::ResourcePrice> price = trinketsUpgrade.GetTrinketPrice(type);
        for (const ResourcePack& pack : price->resourcePacks) {
            amounts.push_back(pack.amount);
        }
        return amounts;
    }
};

TEST_F(TrinketsUpgrade, ANewSaveGetsSixTrinketsAtNoneWithThreeLevelZeroCharmsAndSavesThem) {
    Start();
    ASSERT_EQ(Record().trinkets.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const TrinketData& trinket = Record().trinkets[i];
        EXPECT_EQ(static_cast<std::size_t>(trinket.type), i);
        EXPECT_EQ(trinket.rarity, TrinketsRarity::None);
        ASSERT_EQ(trinket.charms.size(), 3u);
        for (const CharmData& charm : trinket.charms) {
            EXPECT_EQ(charm.level, 0);
        }
    }
    // Start-up must write the new entries to storage, not just leave them in memory.
    EXPECT_TRUE(saves.documents.contains(InventorySaveData::Type().Key()));
    EXPECT_EQ(trinketsCalculator.CalculateTotalAttackBonus(), 0);
    EXPECT_EQ(trinketsCalculator.CalculateTotalHealthBonus(), 0);
    const TrinketBonus compass = trinketsUpgrade.GetTrinketBonus(TrinketType::Compass);
    EXPECT_EQ(compass.typeId, PlayerStatTypeId::ATK);
    EXPECT_EQ(ToSymbol(compass.currentValue), "0");
    EXPECT_EQ(ToSymbol(compass.nextValue), "25");
    EXPECT_EQ(trinketsUpgrade.GetTrinketBonus(TrinketType::Snack).typeId, PlayerStatTypeId::HP);
    EXPECT_TRUE(log.Entries().empty()) << "a new save is no repair";
}

// Saves edited outside the game, or from before charms existed.
TEST_F(TrinketsUpgrade, StartUpRepairsEveryEntryAndKeepsWhatIsSound) {
    // One damaged save: rarities lists the expected value by type number, and logged is one
    // message the repair has to report.
    struct Case {
        std::string name;
        std::vector<TrinketData> saved;
        std::vector<int> rarities;
        std::vector<int> compassCharmLevels;
        std::string logged;
    };
    // Takes plain numbers so that a case can hold values outside the enums, such as type 9 or
    // rarity 40.
    const auto entry = [](int type, int rarity, std::vector<int> levels) {
        TrinketData trinket;
        trinket.type = static_cast<TrinketType>(type);
        trinket.rarity = static_cast<TrinketsRarity>(rarity);
        trinket.charms.clear();
        for (const int level : levels) {
            trinket.charms.push_back({level});
        }
        return trinket;
    };
    // What is sound survives and the rest is brought into range. In the out of range case rarity
    // 40 becomes 26 and -2 becomes 0, while charm levels 25, -3 and 7 become 20, 0 and 7. A
    // repeated type keeps its first entry, so Rope stays at 3 and not 15, and absent types are
    // added at 0.
    const std::vector<Case> cases{
        {"no charm arrays",
         {entry(0, 3, {}), entry(1, 4, {}), entry(2, 5, {}), entry(3, 6, {}), entry(4, 7, {}),
          entry(5, 8, {})},
         {3, 4, 5, 6, 7, 8},
         {0, 0, 0},
         "Trinket Compass has 0 charms; it keeps 3"},
        {"missing and repeated types",
         {entry(1, 3, {1, 2, 3}), entry(1, 15, {0, 0, 0}), entry(5, 1, {0, 0, 0})},
         {0, 3, 0, 0, 0, 1},
         {0, 0, 0},
         "Trinket Rope is saved 2 times; the first is kept"},
        {"missing type",
         {entry(1, 3, {1, 2, 3})},
         {0, 3, 0, 0, 0, 0},
         {0, 0, 0},
         "Trinket Compass was missing from the save; added at None"},
        {"out of range",
         {entry(0, 40, {25, -3, 7}), entry(1, -2, {0, 0, 0})},
         {26, 0, 0, 0, 0, 0},
         {20, 0, 7},
         "Trinket Compass charm 0 has level 25 outside 0 to 20; 20 is kept"},
        {"unknown type",
         {entry(9, 3, {0, 0, 0}), entry(0, 2, {1, 1, 1})},
         {2, 0, 0, 0, 0, 0},
         {1, 1, 1},
         "A saved trinket of unknown type 9 is dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of an earlier case could otherwise satisfy this one's check.
        log.Clear();
        Record().trinkets = c.saved;
        Start();
        std::vector<int> rarities;
        for (const TrinketData& trinket : Record().trinkets) {
            rarities.push_back(static_cast<int>(trinket.rarity));
            EXPECT_EQ(trinket.charms.size(), 3u);
        }
        EXPECT_EQ(rarities, c.rarities);
        std::vector<int> levels;
        for (const CharmData& charm : Trinket(TrinketType::Compass).charms) {
            levels.push_back(charm.level);
        }
        EXPECT_EQ(levels, c.compassCharmLevels);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        // A repaired record must pass the check itself, or the next start would repair it again.
        EXPECT_FALSE(initializer.NeedsRepair(Record()));
    }
}

TEST_F(TrinketsUpgrade, AShortPriceIsRefusedNamingTheFirstMissingResourceAndSpendsNothing) {
    struct Case {
        int ammo;
        int battery;
        std::string key;
        float amount;
    };
    // Rope's first step asks for 100 Ammo and 1 Battery. With 150 Ammo the first gap is Battery;
    // with 50 both are short and Ammo, first in the price, is named with its full 100 rather than
    // the missing 50.
    for (const Case& c : std::vector<Case>{{150, 0, "Battery", 1.0f}, {50, 0, "Ammo", 100.0f}}) {
        TrinketsRig rig;
        rig.Start();
        rig.Give("Ammo", c.ammo);
        rig.Give("Battery", c.battery);
        int events = 0;
        rig.trinketsUpgrade.OnTrinketUpgraded().Subscribe(
            [&](const TrinketUpgradeData&) { ++events; });
        TrinketUpgradeResult result;
        EXPECT_FALSE(rig.trinketsUpgrade.CanBeUpgraded(TrinketType::Rope));
        EXPECT_FALSE(rig.trinketsUpgrade.TryUpgrade(TrinketType::Rope, result));
        EXPECT_EQ(result.ResourceKey(), c.key);
        EXPECT_EQ(result.Amount(), c.amount);
        // A refusal does not fill in the type: Rope was asked for, yet Compass is reported, so
        // read the type only after success.
        EXPECT_EQ(result.Type(), TrinketType::Compass);
        EXPECT_EQ(rig.Held("Ammo"), c.ammo);
        EXPECT_EQ(rig.Held("Battery"), c.battery);
        EXPECT_EQ(rig.Trinket(TrinketType::Rope).rarity, TrinketsRarity::None);
        EXPECT_EQ(events, 0);
        EXPECT_TRUE(rig.analytics.trinkets.empty());
    }
}

TEST_F(TrinketsUpgrade, AnUpgradeSpendsSavesRaisesItsEventThenSendsAnalytics) {
    Start();
    Trinket(TrinketType::Lighter).rarity = TrinketsRarity::Blue_2;
    EXPECT_EQ(PriceAmounts(TrinketType::Lighter), (std::vector<int>{0, 0, 20}))
        << "Blue_3 costs only DogTag, and the price keeps the zero packs";
    // Ammo is held though this step asks for 0 of it, to show that a zero pack takes nothing.
    Give("Ammo", 7);
    Give("DogTag", 25);
    trinketsUpgrade.OnTrinketUpgraded().Subscribe([&](const TrinketUpgradeData& data) {
        // The address is compared, so a copy with equal contents would not pass.
        EXPECT_EQ(&data.Trinket, &Trinket(TrinketType::Lighter)) << "the live entry";
        EXPECT_EQ(data.Trinket.rarity, TrinketsRarity::Blue_3);
        // Reading the stored document inside the callback proves the save came first; type 2 is
        // Lighter and rarity 6 is Blue_3.
        EXPECT_NE(saves.documents[InventorySaveData::Type().Key()].find(R"({"type":2,"rarity":6)"),
                  std::string::npos)
            << "saved before the event";
        journal.push_back("upgraded");
    });

    TrinketUpgradeResult result;
    ASSERT_TRUE(trinketsUpgrade.TryUpgrade(TrinketType::Lighter, result));
    EXPECT_EQ(result.type, TrinketType::Lighter);
    EXPECT_EQ(result.rarity, TrinketsRarity::Blue_3);
    EXPECT_EQ(Held("Ammo"), 7);
    EXPECT_EQ(Held("DogTag"), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"upgraded", "player state", "trinket upgraded"}));
    ASSERT_EQ(analytics.trinkets.size(), 1u);
    const TrinketUpgradeAnalyticsData expected{
        "Lighter", 5, 6, {{"Ammo", 0}, {"Battery", 0}, {"DogTag", 20}}};
    EXPECT_EQ(analytics.trinkets[0], expected);
}

TEST_F(TrinketsUpgrade, TheLastRarityAndAStepWithoutACostRowAreRefusedWithNothingSpent) {
    Start();
    // Plenty of stock rules out an unaffordable price as the reason for the refusals.
    Give("Ammo", 100000);
    Give("Battery", 1000);
    Give("DogTag", 1000);
    Trinket(TrinketType::Compass).rarity = TrinketsRarity::Gold_T2_3;
    EXPECT_TRUE(trinketsUpgrade.IsTrinketMaxRarity(TrinketType::Compass));
    EXPECT_FALSE(trinketsUpgrade.CanBeUpgraded(TrinketType::Compass));
    EXPECT_FALSE(trinketsUpgrade.GetTrinketPrice(TrinketType::Compass));
    EXPECT_EQ(trinketsUpgrade.GetTrinketBonus(TrinketType::Compass).nextValue, Bonus::Zero);
    TrinketUpgradeResult result;
    EXPECT_FALSE(trinketsUpgrade.TryUpgrade(TrinketType::Compass, result));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Trinket Compass cannot be upgraded further"));
    EXPECT_EQ(Trinket(TrinketType::Compass).rarity, TrinketsRarity::Gold_T2_3);
    EXPECT_TRUE(trinketsUpgrade.IsAnyTrinketCanBeUpgraded()) << "the others still can";

    // Costs are looked up at the time of the call, so emptying the table after start-up leaves
    // Rope, at rarity 0, without a row for rarity 1.
    configs.remote.config.trinketsBalance.trinketCosts.clear();
    EXPECT_FALSE(trinketsUpgrade.TryUpgrade(TrinketType::Rope, result));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No trinket cost for rarity 1"));
    EXPECT_EQ(Held("Ammo"), 100000);
    EXPECT_EQ(Trinket(TrinketType::Rope).rarity, TrinketsRarity::None);
    EXPECT_FALSE(trinketsUpgrade.IsAnyTrinketCanBeUpgraded());
}

TEST_F(TrinketsUpgrade, TotalsCountOnlyTheirOwnThreeTrinkets) {
    Start();
    Trinket(TrinketType::Compass).rarity = TrinketsRarity::Gold;
    Trinket(TrinketType::Lighter).rarity = TrinketsRarity::Green;
    Trinket(TrinketType::Medkit).rarity = TrinketsRarity::Blue;
    // 2675 is Compass and Lighter together and 200 is Medkit alone; neither sum takes in the
    // other's trinkets.
    EXPECT_EQ(trinketsCalculator.CalculateTotalAttackBonus(), 2675);
    EXPECT_EQ(trinketsCalculator.CalculateTotalHealthBonus(), 200);
    // One trinket that has reached the given rarity number is enough, and none here reaches 16.
    EXPECT_TRUE(trinketsUpgrade.IsAnyTrinketsUpgradedToLevel(4));
    EXPECT_FALSE(trinketsUpgrade.IsAnyTrinketsUpgradedToLevel(16));
    const TrinketBonusUpgrade unknown =
        trinketsCalculator.CalculateUpgradeBonus(TrinketsRarity::Green, PlayerStatTypeId::Armor);
    EXPECT_EQ(unknown.currentValue, Bonus::Zero);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown bonus type: Armor"));
}

}  // namespace
}  // namespace trinkets_test
