#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

// Only tools builds place the panel.
#if ASHCAMP_DEBUG_TOOLS

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "config/records/ChallengeConfig.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace debug_progress_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;

const std::string kScripts = ASHCAMP_SOURCE_DIR "/tests/app/scripts/";
constexpr int kFrames = 400;
constexpr int kPresetFrames = 560;
constexpr std::int64_t kDay = 24 * 60 * 60;

int Held(const game::InventorySaveData& inventory, const std::string& key) {
    for (const auto& resource : inventory.collectedResources) {
        if (resource.Key == key) {
            return resource.Amount;
        }
    }
    return 0;
}

nlohmann::json Preset(const std::string& file) {
    std::ifstream in(ASHCAMP_SOURCE_DIR "/data/configs/DebugSaves/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

class DebugProgressRun : public ::testing::Test {
protected:
    DebugProgressRun() {
        save.StoreRecord(app_test::PastGaragePlayer());
        app_test::StoreMakerGameConfig(save,
                                       [](nlohmann::json& config) { config["debugEnabled"] = 1; });
    }
    SaveFolder save;
};

// 1000 Wood from the resource page, then the clock a day ahead from the time page: the offset
// is stored, the game reboots, and the records made after it are dated a day after those of
// the first start; the Wood is kept.
TEST_F(DebugProgressRun, TheResourceAndTimePagesAddWoodAndShiftTheClockADay) {
    const RunResult run = RunAshcamp(save, kFrames, {}, kScripts + "DebugProgress.input");

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: DebugDialog opened")) << run.log;
    EXPECT_EQ(run.taps.size(), 7U) << run.log;
    EXPECT_THAT(run.states, Contains("RebootGameState")) << run.log;
    EXPECT_EQ(save.StoredRecord<game::DebugSaveData>().debugTime, engine::TimeSpan::FromDays(1));
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Wood"), 1000);
    // The daily challenges are made anew after the reboot; the scavengers' claim time stays
    // from the first start.
    auto challenges = save.StoredRecord<game::ChallengesSaveDataV2>();
    const game::ChallengesPackageV2* daily =
        challenges.GetPackageByType(game::ChallengeType::Daily);
    ASSERT_NE(daily, nullptr);
    const std::int64_t firstStart =
        save.StoredRecord<game::ScavengersSaveData>().lastIdleLootClaimTimeUnix;
    EXPECT_GE(daily->createdTimeUnix - firstStart, kDay);
    EXPECT_LT(daily->createdTimeUnix - firstStart, kDay + 60 * 60);
}

// The preset "1 Garage ready" from the saves page reboots into its records; the next
// expedition level completed from the expeditions page is kept after a restart.
TEST_F(DebugProgressRun, APresetReplacesTheRecordsAndACompletedLevelIsKept) {
    const RunResult run = RunAshcamp(save, kPresetFrames, {}, kScripts + "DebugPreset.input");

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.taps.size(), 6U) << run.log;
    EXPECT_THAT(run.states, Contains("RebootGameState")) << run.log;
    const nlohmann::json preset = Preset("1Garageready.json");
    const auto presetScavengers =
        nlohmann::json::parse(preset["scavengersSaveData"].get<std::string>());
    EXPECT_EQ(save.StoredRecord<game::ScavengersSaveData>().lastIdleLootClaimTimeUnix,
              presetScavengers["lastIdleLootClaimTimeUnix"].get<std::int64_t>());
    EXPECT_EQ(Held(save.StoredRecord<game::InventorySaveData>(), "Metal"), 100)
        << "the preset's stock";

    const RunResult again = RunAshcamp(save, 120);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    auto expeditions = save.StoredRecord<game::ExpeditionsSaveData>();
    const auto* first = expeditions.expeditionsData.Find(
        game::ExpeditionsDictionary::Key(game::ExpeditionZoneName::VacationDistrict, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isCompleted);
}

}  // namespace debug_progress_run

#endif
