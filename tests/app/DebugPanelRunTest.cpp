#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

// Only tools builds place the panel.
#if ASHCAMP_DEBUG_TOOLS

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/contracts/persistence/DebugSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace debug_panel_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/DebugPanel.input";
constexpr int kFrames = 460;

void EnableDebugging(const SaveFolder& save, int debugEnabled) {
    app_test::StoreMakerGameConfig(
        save, [debugEnabled](nlohmann::json& config) { config["debugEnabled"] = debugEnabled; });
}

bool Died(const RunResult& run) {
    for (const std::string& line : run.fight) {
        if (line.rfind("player: died at", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Debugging on in the maker's configuration: the hidden button opens the panel, its switches
// are stored, the diagnosis opens, two quick suicide taps kill the player. The next start
// applies the stored switches, so the pan skip and the free rewards hold without a tap.
TEST(DebugPanelRun, ATestersSwitchesAreStoredAndHoldAfterARestart) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    EnableDebugging(save, 1);

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: DebugDialog opened")) << run.log;
    EXPECT_EQ(run.taps.size(), 8U) << run.log;
    EXPECT_TRUE(Died(run)) << run.log;
    const auto stored = save.StoredRecord<game::DebugSaveData>();
    EXPECT_TRUE(stored.freeRewards);
    EXPECT_TRUE(stored.isObjectiveCameraPanSkipEnabled);
    EXPECT_EQ(stored.gameBuild, game::DebugSaveData::GAME_BUILD);

    const RunResult again = RunAshcamp(save, 120);

    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto kept = save.StoredRecord<game::DebugSaveData>();
    EXPECT_TRUE(kept.freeRewards);
    EXPECT_TRUE(kept.isObjectiveCameraPanSkipEnabled);
}

// Any value but 1 keeps the panel shut: the same taps open nothing and store nothing.
TEST(DebugPanelRun, WithoutDebuggingTheSameTapsOpenNothing) {
    SaveFolder save;
    save.StoreRecord(app_test::PastGaragePlayer());
    EnableDebugging(save, 0);

    const RunResult run = RunAshcamp(
        save, kFrames, {}, kScript,
        {{"tap: no active UI element", "the closed panel's controls are not there to tap"}});

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.fight, Not(Contains("dialog: DebugDialog opened"))) << run.log;
    EXPECT_FALSE(Died(run)) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("DiagnosisOverlay opened")));
}

}  // namespace debug_panel_run

#endif
