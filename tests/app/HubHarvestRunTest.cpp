#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kPileA = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
constexpr const char* kPileC = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a104";
constexpr const char* kGarageDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr int kFrames = 1300;

const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/HubHarvest.input";

int Wood(const game::InventorySaveData& inventory) {
    for (const game::ResourceInfo& entry : inventory.collectedResources) {
        if (entry.Key == "Wood") {
            return entry.Amount;
        }
    }
    return 0;
}

const game::MapSaveData& CampHub(const game::GameSaveDataV2& progress) {
    const game::MapSaveData* map = progress.mapsData.Find(game::MapType::CampHub);
    static const game::MapSaveData none;
    return map != nullptr ? *map : none;
}

int SavedHealth(const game::MapSaveData& map, const std::string& guid) {
    const auto damaged = std::find_if(map.damagedResources.begin(), map.damagedResources.end(),
                                      [&guid](const auto& entry) { return entry.guid == guid; });
    return damaged != map.damagedResources.end() ? damaged->health : -1;
}

// The script walks the spawned player into a wood pile, stands while it breaks and its wood
// comes in, tries the scrap car the tool is too weak for and leaves a second pile after one
// swing; what the world and the inventory kept survives the next start.
TEST(HubHarvestRun, TheScriptedPlayerBreaksAPileKeepsTheWoodAndTheWorldStaysSoAfterARestart) {
    SaveFolder save;
    // The script starts in the camp's centre, where a player past the garage door arrives.
    game::GameSaveDataV2 player = HubPlayer();
    player.mapsData[game::MapType::CampHub].completedObjectives.push_back(kGarageDoorObjective);
    save.StoreRecord(player);

    const RunResult played = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(played.exitCode, 0) << played.log;
    EXPECT_THAT(played.harvested,
                ::testing::ElementsAre("WoodPile A (health 45)", "ScrapCar (health 60)",
                                       "WoodPile C (health 45)"));
    const auto progress = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(CampHub(progress).destroyedObjects, ::testing::Contains(kPileA));
    EXPECT_EQ(SavedHealth(CampHub(progress), kPileC), 30) << "one swing of 15";
    const int wood = Wood(save.StoredRecord<game::InventorySaveData>());
    EXPECT_GE(wood, 6) << "three stages of 2";

    const RunResult again = RunAshcamp(save, 300);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.summary, HasSubstr("scene CampHub, state HarvestingState"));
    const auto kept = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_THAT(CampHub(kept).destroyedObjects, ::testing::Contains(kPileA));
    EXPECT_EQ(SavedHealth(CampHub(kept), kPileC), 30);
    EXPECT_EQ(Wood(save.StoredRecord<game::InventorySaveData>()), wood);
    EXPECT_THAT(again.log, Not(HasSubstr("No spawn strategy set")));
}

}  // namespace
