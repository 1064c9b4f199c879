#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Level 2 of the first zone resumed with seed 35: its one chest stands on the marker north of
// the truck, which the scripts walk up to.
constexpr const char* kLevelTwo = "UnfinishedLevelTwo";
constexpr const char* kChestId = "40c52bb7-5d7f-5255-a981-dc2632b5950a";
const std::filesystem::path kChestScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/VacationDistrictChest.input";
const std::filesystem::path kUnlockScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/VacationDistrictGambleChestUnlock.input";

int CountFrom(const std::vector<std::string>& loot, const std::string& prefix,
              const std::string& source) {
    return static_cast<int>(std::ranges::count_if(loot, [&](const std::string& line) {
        return line.rfind(prefix, 0) == 0 && line.ends_with(" from " + source);
    }));
}

// The index of the first loot line from the source; the size when there is none.
std::size_t FirstFrom(const std::vector<std::string>& loot, const std::string& source) {
    return static_cast<std::size_t>(
        std::ranges::find_if(
            loot, [&](const std::string& line) { return line.ends_with(" from " + source); }) -
        loot.begin());
}

std::vector<std::string> OpenedChestsOfLevelTwo(const SaveFolder& save) {
    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    const auto& keys = expeditions.expeditionsData.keys;
    const auto at = std::ranges::find(keys, std::string("0:2"));
    if (at == keys.end()) {
        return {};
    }
    return expeditions.expeditionsData.values[static_cast<std::size_t>(at - keys.begin())]
        .openedChests;
}

// The maker's configuration document with gamble chests on, all of them green.
void StoreGreenGambleChests(const SaveFolder& save) {
    app_test::StoreMakerGameConfig(save, [](nlohmann::json& config) {
        config["enableGambleExpeditionChest"] = true;
        config["worldGambleChestRemoteData"] = {{"greenChestWeight", 1},
                                                {"blueChestWeight", 0},
                                                {"purpleChestWeight", 0},
                                                {"orangeChestWeight", 0}};
    });
}

// Standing by the chest opens it once: four scrap drops from the chest, then its resource,
// breakable now, breaks into its metal; the level's record lists the chest as opened.
TEST(ExpeditionChestsRun, StandingByTheEquipmentChestOpensItAndItsResourceThenBreaks) {
    SaveFolder save;
    save.StoreSave(kLevelTwo);

    const RunResult run = RunAshcamp(save, 1300, {}, kChestScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.log, HasSubstr("[WorldChestFactory] WorldEquipmentChest at -4 -36"));
    EXPECT_THAT(run.log, HasSubstr(std::string("[WorldChest] ") + kChestId + " opened"));
    EXPECT_EQ(CountFrom(run.loot, "material_scrap", "equipment_chest"), 4) << run.log;
    EXPECT_EQ(CountFrom(run.loot, "Metal 1", "harvesting"), 3) << run.log;
    EXPECT_LT(FirstFrom(run.loot, "equipment_chest"), FirstFrom(run.loot, "harvesting"))
        << "the resource breaks only once the chest is open";
    EXPECT_THAT(OpenedChestsOfLevelTwo(save), Contains(kChestId));
    const auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    ASSERT_TRUE(expeditions.unfinishedExpeditionData);
    EXPECT_FALSE(expeditions.unfinishedExpeditionData->collectedEquipment.empty())
        << "the chest's equipment was picked up";
}

// With the maker's switch the chest is a gamble chest: the tap unlocks it, it turns green and
// counts down its 30 s, saved at once. Forty seconds later (its saved start moved back) the
// resumed level finds it ready; standing by it opens it and it pays a green chest's three scrap
// and no gems, marked in its record and the level's opened chests. A third visit pays nothing.
TEST(ExpeditionChestsRun, AGambleChestUnlocksTurnsGreenAndOpensReadyOnTheNextVisit) {
    SaveFolder save;
    save.StoreSave(kLevelTwo);
    StoreGreenGambleChests(save);

    const RunResult unlock = RunAshcamp(save, 1300, {}, kUnlockScript);

    ASSERT_EQ(unlock.exitCode, 0) << unlock.log;
    EXPECT_THAT(unlock.log, HasSubstr("[WorldChestFactory] WorldEquipmentGambleChest at -4 -36"));
    EXPECT_THAT(unlock.log, HasSubstr(std::string("[WorldGambleChest] ") + kChestId +
                                      " unlocks as Green in 30 s"));
    EXPECT_THAT(unlock.log, Not(HasSubstr(" opened as ")));
    auto main = save.StoredRecord<game::GameSaveDataV2>();
    ASSERT_EQ(main.gambleWorldChests.size(), 1U);
    game::WorldGambleChestModel& chest = main.gambleWorldChests.front();
    EXPECT_EQ(chest.RolledGambleChestTypeId(), game::WorldGambleChestTypeId::Green);
    EXPECT_EQ(chest.UnlockDuration(), 30.0F);
    ASSERT_GT(chest.StartTimestamp(), 0);
    EXPECT_FALSE(chest.IsRewardsDropped());

    chest.SetupDurations(chest.UnlockDuration(), chest.StartTimestamp() - 40);
    save.StoreRecord(main);
    const RunResult open = RunAshcamp(save, 1200, {}, kChestScript);

    ASSERT_EQ(open.exitCode, 0) << open.log;
    EXPECT_THAT(open.log,
                HasSubstr(std::string("[WorldGambleChest] ") + kChestId + " opened as Green"));
    EXPECT_EQ(CountFrom(open.loot, "material_scrap", "gamble_chest"), 3) << open.log;
    EXPECT_EQ(CountFrom(open.loot, "currency_gems", "gamble_chest"), 0) << open.log;
    EXPECT_EQ(CountFrom(open.loot, "Metal 1", "harvesting"), 3) << open.log;
    const auto opened = save.StoredRecord<game::GameSaveDataV2>();
    ASSERT_EQ(opened.gambleWorldChests.size(), 1U);
    EXPECT_TRUE(opened.gambleWorldChests.front().IsRewardsDropped());
    EXPECT_THAT(OpenedChestsOfLevelTwo(save), Contains(kChestId));

    // Back once more: the used chest stays used and pays nothing again.
    const RunResult again = RunAshcamp(save, 1200, {}, kChestScript);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_THAT(again.log, Not(HasSubstr(" opened as ")));
    EXPECT_EQ(FirstFrom(again.loot, "gamble_chest"), again.loot.size()) << again.log;
}

}  // namespace
