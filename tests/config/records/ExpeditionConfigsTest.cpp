/*
 * Covers the expedition zones, from the shipped data through to the selection rules on the
 * records. The loading tests run the config service on shipped or edited data and look at the
 * resulting order, values and references. The remaining tests build records by hand, without a
 * service, to check how chunks, arenas and position flags are chosen.
 */
#include <gtest/gtest.h>

#include <array>

#include "config/records/EncounterConfigs.h"
#include "config/records/ExpeditionChunkRecords.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/MapConfig.h"
#include "engine/core/Log.h"
#include "tests/config/ConfigTestSupport.h"

namespace config_test {
namespace {

using Zone = ExpeditionZoneName;

TEST(ExpeditionConfigsTest, TheShippedZonesLoadWithTheirContentAndDefaults) {
    ServiceRig rig;
    engine::LogCapture capture;
    rig.service.Load();
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""));
    const auto& zones = rig.service.ExpeditionsConfig().expeditionZones;
    // Stops the test on a wrong count, because the positions used below would otherwise run past
    // the end.
    ASSERT_EQ(zones.size(), 3u);

    // The loaded zones are ordered by ZoneName, so the first is the vacation district whatever
    // place its asset has in the collection.
    const ExpeditionZoneConfigEditor& vacation = *zones[0];
    EXPECT_EQ(vacation.DisplayName, "ZONE_VACATION_DISTRICT");
    EXPECT_EQ(vacation.RequiredCarLevel, 1);
    EXPECT_FALSE(vacation.ArriveTruckSpawnPoints.empty());
    EXPECT_TRUE(vacation.CanBeUnlocked);
    EXPECT_TRUE(vacation.EnemiesWanderTowardsPlayer);
    ASSERT_EQ(vacation.Levels.size(), 3u);
    // Enemy level, kills and chests of each level: level 2 places one chest.
    const std::vector<std::array<int, 3>> levels = {{1, 6, 0}, {2, 10, 0}, {3, 15, 1}};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(vacation.Levels[i].enemyLevel, levels[i][0]);
        EXPECT_EQ(vacation.Levels[i].enemyKillsCount, levels[i][1]);
        EXPECT_EQ(vacation.Levels[i].equipmentChestsCount, levels[i][2]);
        EXPECT_EQ(vacation.Levels[i].requiredGasAmount, 5);
    }

    // A level that names only its enemy level keeps every other default.
    const ExpeditionLevelConfigEditor& crash = zones[2]->Levels.at(1);
    EXPECT_EQ(crash.enemyKillsCount, 20);
    EXPECT_EQ(crash.equipmentChestsCount, 3);
    EXPECT_EQ(crash.spawnPoint, DefaultExpeditionSpawnPoint);
    EXPECT_TRUE(crash.npcConfig.Empty());
}

TEST(ExpeditionConfigsTest, TheCampListsTheShippedZones) {
    ServiceRig rig;
    rig.service.Load();
    const auto camp = rig.service.GetMapConfig(MapType::CampHub);
    ASSERT_NE(camp, nullptr);
    std::vector<Zone> zones;
    for (const auto& zone : camp->expeditionZones) {
        // The camp holds references to zones; one that does not resolve gives null, and its key is
        // printed to show which it was.
        ASSERT_NE(zone.Get(), nullptr) << zone.Key();
        zones.push_back(zone.Get()->ZoneName);
    }
    EXPECT_EQ(zones,
              (std::vector<Zone>{Zone::VacationDistrict, Zone::ShoppingMall, Zone::TrainCrash}));
}

// Two assets of one zone keep their collection order ("Zone TrainCrash" is listed first).
TEST(ExpeditionConfigsTest, ZonesOfTheSameNameKeepTheirCollectionOrder) {
    DataCopy data;
    // Both the train crash and the vacation district now have zone 0, with the mall at 1. Ordering
    // by zone must leave the equal pair as the collection lists it, so the train crash comes
    // first.
    data.Edit("configs/expeditions/ZoneTrainCrash.json", "\"ZoneName\": 2", "\"ZoneName\": 0");
    ServiceRig rig(data.Root());
    rig.service.Load();
    std::vector<std::string> names;
    for (const auto& zone : rig.service.ExpeditionsConfig().expeditionZones) {
        names.push_back(zone->DisplayName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ZONE_TRAIN_CRASH", "ZONE_VACATION_DISTRICT",
                                               "ZONE_SHOPPING_MALL"}));
}

TEST(ExpeditionConfigsTest, AnEmptyOverrideUsesTheZonesPrimaryChunks) {
    ExpeditionZoneConfigEditor zone;
    zone.PrimaryChunks = {engine::AssetRef<engine::Template>("zone a"),
                          engine::AssetRef<engine::Template>("zone b")};
    ExpeditionLevelConfigEditor level;
    // Comparing addresses shows that the list itself is returned by reference, from either the
    // zone or the level.
    EXPECT_EQ(&zone.PrimaryChunksFor(level), &zone.PrimaryChunks);
    level.primaryChunksOverrideReferences = {engine::AssetRef<engine::Template>("own")};
    // One override entry replaces both zone chunks; the two lists are not merged.
    EXPECT_EQ(&zone.PrimaryChunksFor(level), &level.primaryChunksOverrideReferences);
}

TEST(ExpeditionConfigsTest, TheWorldArenaFallsBackToTheFirst) {
    EncounterConfig encounter;
    // With no worlds there is no first one to fall back to, so the result is null.
    EXPECT_EQ(encounter.GetWorldArena(Zone::Museum), nullptr);
    encounter.encounterWorlds.resize(2);
    encounter.encounterWorlds[0].zoneName = Zone::ShoppingMall;
    encounter.encounterWorlds[1].zoneName = Zone::Museum;
    EXPECT_EQ(encounter.GetWorldArena(Zone::Museum), &encounter.encounterWorlds[1]);
    // Neither world is for TrainCrash, so the first one is used, although it belongs to the mall.
    EXPECT_EQ(encounter.GetWorldArena(Zone::TrainCrash), &encounter.encounterWorlds[0]);
}

TEST(ExpeditionConfigsTest, ChunkShapeAndPositionFlags) {
    ChunkShape shape;
    Array2DBool cells(2);
    // Sets one cell, in row 1 and column 0, so the count after copying the shape must be 1.
    cells.GetCellRow(1).row.at(0) = true;
    shape.SetShape(cells);
    EXPECT_EQ(shape.Value.GetTrueCellsCount(), 1);
    // Each preference has a bit of its own, such as 256 for MiddleRight, so several can be joined
    // with | and tested one by one.
    const auto corners =
        GridPositionPreference::LeftUpperCorner | GridPositionPreference::RightBottomCorner;
    EXPECT_TRUE(HasFlag(corners, GridPositionPreference::RightBottomCorner));
    EXPECT_FALSE(HasFlag(corners, GridPositionPreference::Middle));
    EXPECT_EQ(static_cast<int>(GridPositionPreference::MiddleRight), 256);
}

}  // namespace
}  // namespace config_test
