/*
 * Checks the rules by which the facade decides what can be reached and what comes next. The
 * table-driven part combines hub, truck level and completed levels. The single tests cover records
 * made on demand, progress queries, level numbering, and the answers and log messages for missing
 * configuration, NPCs, items and unreadable record keys. Most of them prepare state through the
 * rig and then read it back through facade queries, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "config/records/ExpeditionConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "tests/expeditions/zones/ZonesFacadeRig.h"

namespace zones_test {
namespace {

using Zone = ExpeditionZoneName;

// One row of the table: the first four values after the name set up the rig, zone is the one asked
// about, and the last three are the expected answers. Unlocked and reached can be true while
// available is false, when only the truck level is too low.
struct ReachCase {
    const char* name;
    int vacationRequiredCarLevel;
    int truckLevelIndex;
    bool parentMapUnlocked;
    int completedVacationLevels;
    Zone zone;
    bool unlocked;
    bool reached;
    bool available;
};

class ZonesReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ZonesReachTest, FollowsTheHubTheTruckAndThePreviousZone) {
    const ReachCase& c = GetParam();
    ZonesRig rig;
    // The replacement changes the rig's own copy of the data and has to come before Start, which
    // loads it. The search text must match the shipped file exactly, including the space after the
    // colon.
    rig.data.Edit("configs/expeditions/ZoneVacationDistrict.json", "\"RequiredCarLevel\": 1",
                  "\"RequiredCarLevel\": " + std::to_string(c.vacationRequiredCarLevel));
    if (!c.parentMapUnlocked) {
        // Clearing the set locks the hub of all zones at once, not just that of the zone asked
        // about.
        rig.maps.unlockedZones.clear();
    }
    rig.garage.truckLevelIndex = c.truckLevelIndex;
    ZonesFacade& zones = rig.Start();
    // Completion is written into records fetched through the facade, so this can only follow
    // Start.
    rig.CompleteLevels(Zone::VacationDistrict, c.completedVacationLevels);

    EXPECT_EQ(zones.IsZoneUnlocked(c.zone), c.unlocked);
    EXPECT_EQ(zones.IsZoneReached(c.zone), c.reached);
    EXPECT_EQ(zones.IsZoneReachedAndAvailable(c.zone), c.available);
}

// The truck index counts from 0 and the required level from 1: index 0 is enough for level 1 but
// not for level 3. VacationDistrict has three levels, so two completed ones keep ShoppingMall
// closed and three open it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZonesReachTest,
    ::testing::Values(
        // The first zone opens with its hub; the truck only decides whether it can be played.
        ReachCase{"FirstZoneBelowTruckLevel", 3, 0, true, 0, Zone::VacationDistrict, true, true,
                  false},
        ReachCase{"FirstZoneAtTruckLevel", 1, 0, true, 0, Zone::VacationDistrict, true, true, true},
        ReachCase{"FirstZoneWithLockedHub", 1, 5, false, 0, Zone::VacationDistrict, false, false,
                  false},
        ReachCase{"OneOpenLevelBlocksTheNextZone", 1, 9, true, 2, Zone::ShoppingMall, false, false,
                  false},
        ReachCase{"CompletedZoneOpensTheNext", 1, 0, true, 3, Zone::ShoppingMall, true, true, true},
        ReachCase{"NextZoneWithLockedHub", 1, 9, false, 3, Zone::ShoppingMall, false, false, false},
        ReachCase{"ZoneWithoutConfiguration", 1, 9, true, 3, Zone::MilitaryBase, false, false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZonesFacadeTest, AnyQueryMakesTheRecordWithTheFirstSeedButNotInABossFight) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();

    const ExpeditionLevelSaveData& record = zones.GetZoneLevelSaveData(Zone::MilitaryBase, 0);
    // Zone 3, level 0 and no attempts join to 300. The record is made even though MilitaryBase has
    // no configuration.
    EXPECT_EQ(record.seed, 300u);
    EXPECT_EQ(record.zoneName, Zone::MilitaryBase);
    ASSERT_NE(rig.Expeditions().expeditionsData.Find("3:0"), nullptr);
    EXPECT_FALSE(rig.Saved());  // the next save of the record writes it

    // Asking about level 1 also makes the record of level 0, the level before it, which the next
    // lines look up.
    EXPECT_FALSE(zones.IsLevelUnlocked(Zone::VacationDistrict, 1));
    const ExpeditionLevelSaveData* first = rig.Expeditions().expeditionsData.Find("0:0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->seed, 0u);

    // In a boss fight the current record is a blank with default zone and level, not one for
    // TrainCrash. No entry 2:0 may appear, so what a boss fight writes cannot reach the stored
    // levels.
    zones.SetCurrentZoneAndLevel(Zone::TrainCrash, 0, ExpeditionType::BossFight);
    const ExpeditionLevelSaveData& blank = zones.GetCurrentLevelSaveData();
    EXPECT_EQ(blank.zoneName, Zone::VacationDistrict);
    EXPECT_EQ(blank.levelIndex, 0);
    EXPECT_EQ(blank.seed, 0u);
    EXPECT_EQ(rig.Expeditions().expeditionsData.Find("2:0"), nullptr);
}

TEST(ZonesFacadeTest, ProgressQueriesWithoutRecords) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    // Level index -1 stands for no completed level, while the last unlocked one is already level 0
    // of the first zone.
    EXPECT_EQ(zones.GetLastCompletedExpedition(), SpecificExpedition(Zone::VacationDistrict, -1));
    EXPECT_EQ(zones.GetLastUnlockedExpedition(), SpecificExpedition(Zone::VacationDistrict, 0));
    EXPECT_EQ(zones.GetLastCompletedExpedition(Zone::Museum),
              SpecificExpedition(Zone::VacationDistrict, -1));
    EXPECT_EQ(zones.GetNextToPlayZoneName(), Zone::VacationDistrict);
}

TEST(ZonesFacadeTest, ProgressQueriesFollowTheCompletedLevels) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    rig.CompleteLevels(Zone::VacationDistrict, 3);
    zones.GetZoneLevelSaveData(Zone::ShoppingMall, 0).isCompleted = true;

    // Only existing records are walked: every one of them is completed so far.
    EXPECT_EQ(zones.GetLastUnlockedExpedition(), SpecificExpedition(Zone::ShoppingMall, 0));
    // The three zones hold 3 + 2 + 3 = 8 levels and four are completed, which leaves 4. As this
    // query adds records, the same question about the last unlocked level gets a different answer
    // before and after it.
    EXPECT_EQ(zones.TotalNonCompleteExpeditions(), 4);  // makes the remaining records
    EXPECT_EQ(zones.GetLastUnlockedExpedition(), SpecificExpedition(Zone::ShoppingMall, 1));
    EXPECT_EQ(zones.GetLastCompletedExpedition(), SpecificExpedition(Zone::ShoppingMall, 0));
    EXPECT_EQ(zones.GetCompletedLevelsAmount(), 4);
    EXPECT_EQ(zones.GetNextToPlayZoneName(), Zone::ShoppingMall);
    ASSERT_NE(zones.GetFirstNotCompletedLevel(Zone::ShoppingMall), nullptr);
    EXPECT_EQ(zones.GetFirstNotCompletedLevel(Zone::ShoppingMall)->levelIndex, 1);
    // Null means that no open level is left in the zone, so callers have to check before reading
    // the result.
    EXPECT_EQ(zones.GetFirstNotCompletedLevel(Zone::VacationDistrict), nullptr);
    EXPECT_TRUE(zones.IsLevelUnlocked(Zone::ShoppingMall, 1));
    EXPECT_TRUE(zones.IsLevelCompleted(Zone::VacationDistrict, 2));
    EXPECT_FALSE(zones.IsLevelCompleted(Zone::ShoppingMall, 1));
    EXPECT_FALSE(zones.IsAllExpeditionsCompleted());
}

TEST(ZonesFacadeTest, LevelNumbersCountAcrossZones) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    EXPECT_EQ(zones.GetLevelNumber(Zone::VacationDistrict, 0), 1);
    EXPECT_EQ(zones.GetLevelNumber(Zone::ShoppingMall, 0), 4);
    // Three levels in VacationDistrict and two in ShoppingMall come before it, so index 1 is
    // number 3 + 2 + 1 + 1 = 7. A zone without configuration gets 8 + 1 = 9.
    EXPECT_EQ(zones.GetLevelNumber(Zone::TrainCrash, 1), 7);
    EXPECT_EQ(zones.GetLevelNumber(Zone::MilitaryBase, 0), 9);  // missing: after all of them
    EXPECT_EQ(ExpeditionsDictionary::Key(Zone::MilitaryBase, 0), "3:0");
}

TEST(ZonesFacadeTest, MissingConfigurationAndOutOfRangeLevels) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    EXPECT_EQ(zones.GetZoneConfig(Zone::Museum), nullptr);
    // Valid indexes run from 0 to 2 here. An index on either side of that range gives null, as
    // does a zone without configuration.
    EXPECT_EQ(zones.GetZoneLevelConfig(Zone::VacationDistrict, 3), nullptr);
    EXPECT_EQ(zones.GetZoneLevelConfig(Zone::VacationDistrict, -1), nullptr);
    EXPECT_EQ(zones.GetZoneLevelConfig(Zone::VacationDistrict, 2)->enemyKillsCount, 15);

    engine::LogCapture capture;
    // An index past the end gives 0 and a warning, not an error or a crash, so a result of 0 does
    // not prove that the level exists.
    EXPECT_EQ(zones.GetRequiredCombatPower(Zone::TrainCrash, 7), 0);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Level index is out of range"));
    EXPECT_EQ(zones.GetRequiredCombatPower(Zone::Museum, 0), 0);
    EXPECT_FALSE(zones.IsPreviousExpeditionAvailable(Zone::ShoppingMall));
    EXPECT_TRUE(capture.Contains(
        engine::LogLevel::Error,
        "Expedition zone config for MilitaryBase is null, recheck the config file"));
}

TEST(ZonesFacadeTest, NpcLookupsWithoutALevelHoldingTheNpc) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    engine::LogCapture capture;
    EXPECT_TRUE(zones.ExpeditionWithNpcIsAvailable(""));
    EXPECT_FALSE(zones.GetExpeditionWithNpc("abc").has_value());
    // An unknown id counts as not available and is also logged as an error, while the lookup
    // itself returns an empty optional.
    EXPECT_FALSE(zones.ExpeditionWithNpcIsAvailable("abc"));
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "Expedition with npc id \"abc\" not found"));
}

// Only a purely unique item with a key waits for the level that holds it.
TEST(ZonesFacadeTest, ItemLookupsWithoutALevelHoldingTheItem) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    ResourceConfig item;
    item.key = "lost_compass";
    item.sourceType = SourceType::Unique;
    EXPECT_FALSE(zones.GetExpeditionWithItem("lost_compass").has_value());
    EXPECT_FALSE(zones.IsExpeditionWithItemIsAvailable(item));
    // The extra Tradeable flag is enough to make the item available although no level holds it, so
    // the check must compare the whole source type and not just test for Unique.
    item.sourceType = SourceType::Unique | SourceType::Tradeable;
    EXPECT_TRUE(zones.IsExpeditionWithItemIsAvailable(item));
    item.sourceType = SourceType::Unique;
    item.key.clear();
    EXPECT_TRUE(zones.IsExpeditionWithItemIsAvailable(item));
}

TEST(ZonesFacadeTest, BadRecordKeysAreKeptLoggedAndSkipped) {
    ZonesRig rig;
    ZonesFacade& zones = rig.Start();
    ExpeditionLevelSaveData stray;
    stray.zoneName = Zone::Museum;
    // The stray record is completed, so if one of the bad keys were accepted, the last completed
    // expedition would no longer be level -1.
    stray.isCompleted = true;
    for (const char* key : {"x:y", "12:0", "4", "4:1:2"}) {
        rig.Expeditions().expeditionsData.Add(key, stray);
    }
    engine::LogCapture capture;
    EXPECT_EQ(zones.GetLastCompletedExpedition(), SpecificExpedition(Zone::VacationDistrict, -1));
    // The query is repeated to show that a bad key is not logged again: two walks over four keys
    // still give four messages.
    EXPECT_EQ(zones.GetLastCompletedExpedition(), SpecificExpedition(Zone::VacationDistrict, -1));
    EXPECT_EQ(capture.Count("has no zone:level key"), 4);  // once each
    // The count is still 4, so the entries were skipped without being deleted and the queries
    // added no records of their own.
    EXPECT_EQ(rig.Expeditions().expeditionsData.Count(), 4);
}

}  // namespace
}  // namespace zones_test
