/*
 * Checks the service that owns the tool's level: how it bounds a saved level, prices the next one,
 * carries out a claim and answers whether an upgrade runs. The tests configure a number of entries
 * with Levels, write a level into the save and then call the service, which works on that save
 * directly. Entry 0 is not a level of its own, so four entries mean levels 1 to 3. Results are
 * read from the save records, the written documents, the analytics journal, the dialog and the
 * count of raised events.
 */
#include <gtest/gtest.h>

#include "tests/hub/tool/ToolRig.h"

namespace tool_test {
namespace {

using HarvestToolUpgradeTest = ToolRig;

// With four entries the level is held between 1 and 3, so a saved 7 becomes 3 and both 0 and -5
// become 1. Without a weapon entry, Init has to create one at level 1 and make it the current
// weapon.
TEST_F(HarvestToolUpgradeTest, StartUpKeepsTheSavedLevelWithinTheConfiguredLevels) {
    struct Case {
        std::optional<int> saved;  // none: no weapon entry at all
        int expected;
    };
    Levels(4);
    for (const Case& c : {Case{0, 1}, Case{7, 3}, Case{2, 2}, Case{-5, 1}, Case{std::nullopt, 1}}) {
        // -99 merely labels the case without an entry in the trace; it is not a saved level.
        SCOPED_TRACE(::testing::Message() << "saved " << c.saved.value_or(-99));
        // Without this the last case would find the weapon entry left by the one before it.
        saves.records.clear();
        if (c.saved) {
            SaveLevel(*c.saved);
        }
        Init();
        EXPECT_EQ(Inventory().weapons.front().level, c.expected);
        EXPECT_EQ(service.GetToolLevel(), c.expected);
        EXPECT_EQ(Inventory().currentWeaponId.value_or(""), "tool-id");
    }
    // The corrected level lives in the loaded record alone until a later save writes it out.
    EXPECT_TRUE(saves.documents.empty()) << "nothing is saved at start-up";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "HarvestToolUpgrade"));
}

// Two entries are the least that can hold level 1, since entry 0 does not count. With one, the
// saved 5 still falls to 1, which is then also the last level.
TEST_F(HarvestToolUpgradeTest, AConfigurationTooShortForALevelIsLoggedAndKeepsLevelOne) {
    Levels(1);
    SaveLevel(5);
    Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds 1 entries, fewer than the two"));
    EXPECT_EQ(service.GetToolLevel(), 1);
    EXPECT_TRUE(service.IsMaxLevel());
    EXPECT_FALSE(service.CanUpgrade());
    EXPECT_EQ(service.GetUpgradeToNextLevel(), nullptr);
}

// There is no entry 4 to read, so the duration comes from entry 3 and is 180; a tool at level 1
// reads entry 2 and gets 120.
TEST_F(HarvestToolUpgradeTest, TheLastLevelHasNoNextLevelAndReadsItsOwnDuration) {
    Levels(4);
    SaveLevel(3);
    stock.Hold("Wood", 100);
    EXPECT_TRUE(service.IsMaxLevel());
    EXPECT_EQ(service.GetUpgradeToNextLevel(), nullptr);
    EXPECT_FALSE(service.CanUpgrade());
    EXPECT_EQ(service.GetUpgradeDuration(), 180);
}

TEST_F(HarvestToolUpgradeTest, TheNextLevelsEntryGivesThePriceAndTheDuration) {
    Levels(4);
    SaveLevel(1);
    EXPECT_FALSE(service.IsMaxLevel());
    const WeaponUpgradeConfig* next = service.GetUpgradeToNextLevel();
    ASSERT_NE(next, nullptr);
    // The addresses are compared, so the result must point into the configuration and not at a
    // copy.
    EXPECT_EQ(next, &service.GetToolsConfig()->levels[2]);
    EXPECT_EQ(service.GetUpgradeDuration(), 120);
    struct Case {
        int wood;
        int metal;
        bool affordable;
    };
    // The price is 3 Wood and 5 Metal. Holding exactly that is enough, and being one short of
    // either resource refuses the upgrade.
    for (const Case& c : {Case{3, 5, true}, Case{3, 4, false}, Case{2, 5, false}, Case{2, 4, false},
                          Case{50, 50, true}}) {
        SCOPED_TRACE(::testing::Message() << c.wood << " Wood, " << c.metal << " Metal");
        stock.Hold("Wood", c.wood);
        stock.Hold("Metal", c.metal);
        EXPECT_EQ(service.CanUpgrade(), c.affordable);
    }
}

// The stock is left unfilled, so an empty price must pass because it has no resource that could be
// lacking.
TEST_F(HarvestToolUpgradeTest, ANextLevelWithoutAPriceIsAffordable) {
    Levels(4, [](WeaponConfig& tool) { tool.levels[2].upgradeResources.clear(); });
    SaveLevel(1);
    EXPECT_TRUE(service.CanUpgrade());
}

TEST_F(HarvestToolUpgradeTest, AClaimedUpgradeReportsRaisesRemovesItsRecordSavesAndCelebrates) {
    Levels(4);
    SaveLevel(1);
    Inventory().weaponUpgrades = {Record("tool-id", true), Record("tool-id", false)};
    // Both records belong to the same weapon; the start time marks the second, so the test can
    // tell which one survived.
    Inventory().weaponUpgrades[1].actionData->startTime = "2026/01/02 10:00:00";
    service.UpgradeLevel(Record("tool-id", true));

    // The state report still says level 1, so the analytics have to be sent before the level is
    // raised.
    EXPECT_EQ(analytics.journal,
              (std::vector<std::string>{
                  "HarvestingTool Upgrade Harvesting tool 1->2 damage 10->20 spent Woodx3 Metalx5",
                  "state at 1"}));
    EXPECT_EQ(service.GetToolLevel(), 2);
    ASSERT_EQ(Inventory().weaponUpgrades.size(), 1U) << "only the first of the weapon's records";
    EXPECT_EQ(Inventory().weaponUpgrades[0].actionData->startTime.value_or(""),
              "2026/01/02 10:00:00");
    // The written text already holds level 2, so the save has to come after the raise.
    const std::string saved = saves.documents[InventorySaveData::Type().Key()];
    EXPECT_NE(saved.find("\"level\":2"), std::string::npos) << saved;
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->OldLevel(), 1);
    EXPECT_EQ(dialog->NewLevel(), 2);
    EXPECT_EQ(Raised(), 1);
}

// A claim at the last level removes its record and saves, but raises no level or event and opens
// no dialog. A claim whose weapon has no record is logged as an error and still takes the level
// from 1 to 2.
TEST_F(HarvestToolUpgradeTest, AClaimOutsideTheCampsContractNeverLeavesTheLevelsRange) {
    Levels(4);
    SaveLevel(3);
    Inventory().weaponUpgrades = {Record("tool-id", true)};
    service.UpgradeLevel(Record("tool-id", true));
    EXPECT_EQ(service.GetToolLevel(), 3);
    EXPECT_TRUE(Inventory().weaponUpgrades.empty()) << "no camp is left stuck on the claim";
    EXPECT_TRUE(saves.documents.contains(InventorySaveData::Type().Key()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "claimed at the last level 3"));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Raised(), 0);

    SaveLevel(1);
    service.UpgradeLevel(Record("other-id", true));
    EXPECT_EQ(service.GetToolLevel(), 2) << "a claim without its record still raises the level";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"other-id\""));
}

TEST_F(HarvestToolUpgradeTest, PickedUpAndDebugLevelsStayWithinTheLevelsAndSaveNothing) {
    Levels(4);
    SaveLevel(2);
    // The request for 0 is lifted to 1, which is still below the current 2, so this call lowers
    // the tool and shows the dialog all the same.
    service.UpgradeToLevel(0);
    EXPECT_EQ(service.GetToolLevel(), 1);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->OldLevel(), 2);
    EXPECT_EQ(dialog->NewLevel(), 1);
    EXPECT_EQ(Raised(), 1);

    service.ForceIncreaseToolLevel(1000);
    EXPECT_EQ(service.GetToolLevel(), 3);
    EXPECT_EQ(Raised(), 2);
    service.ForceIncreaseToolLevel(1);
    // At the last level even a request for a lower one is ignored; ForceIncreaseToolLevel and
    // UpgradeToLevel both leave 3 alone, and no event is raised.
    service.UpgradeToLevel(1);
    EXPECT_EQ(service.GetToolLevel(), 3) << "nothing moves at the last level";
    EXPECT_EQ(Raised(), 2);

    service.ForceDecreaseToolLevel();
    EXPECT_EQ(service.GetToolLevel(), 2);
    SaveLevel(1);
    service.ForceDecreaseToolLevel();
    EXPECT_EQ(service.GetToolLevel(), 1);
    // One more than before, although two decreases were asked for: the one at level 1 has nowhere
    // to go.
    EXPECT_EQ(Raised(), 3);
    EXPECT_TRUE(analytics.journal.empty());
    EXPECT_TRUE(saves.documents.empty());
}

// The last record in the list decides. An unfinished record ahead of a completed one does not
// count, and a last record without action data is not a running upgrade.
TEST_F(HarvestToolUpgradeTest, OnlyTheLastStartedUpgradeTellsWhetherOneRuns) {
    Levels(4);
    SaveLevel(1);
    EXPECT_FALSE(service.IsToolUpgradeInProgress());
    Inventory().weaponUpgrades = {Record("tool-id", false), Record("tool-id", true)};
    EXPECT_FALSE(service.IsToolUpgradeInProgress());
    Inventory().weaponUpgrades = {Record("tool-id", true), Record("tool-id", false)};
    EXPECT_TRUE(service.IsToolUpgradeInProgress());
    Inventory().weaponUpgrades.back().actionData.reset();
    EXPECT_FALSE(service.IsToolUpgradeInProgress());
}

// Four entries have the indices 0 to 3. Levels below 1 are lifted to entry 1, level 3 reads the
// last entry, and level 4 gets null, which callers have to expect.
TEST(WeaponConfigTest, LevelsZeroAndOneReadTheFirstEntryAndNothingLiesPastTheEnd) {
    WeaponConfig config;
    config.levels.resize(4);
    EXPECT_EQ(config.GetUpgradeConfig(0), &config.levels[1]);
    EXPECT_EQ(config.GetUpgradeConfig(-3), &config.levels[1]);
    EXPECT_EQ(config.GetUpgradeConfig(1), &config.levels[1]);
    EXPECT_EQ(config.GetUpgradeConfig(3), &config.levels[3]);
    EXPECT_EQ(config.GetUpgradeConfig(4), nullptr);
}

}  // namespace
}  // namespace tool_test
