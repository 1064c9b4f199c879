/*
 * Starts the app on a stored player, lets a script walk, and counts how often the hint's dialog
 * opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace garage_hint_run {

using app_test::PastGaragePlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;

constexpr int kFrames = 420;
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/GarageHint.input";

// Compares whole lines, so a longer line that merely contains the dialog's name is not counted.
int Opened(const RunResult& run, const std::string& dialog) {
    return static_cast<int>(
        std::count(run.fight.begin(), run.fight.end(), "dialog: " + dialog + " opened"));
}

// Walking up to the open garage shows its hint over the door.
TEST(GarageHintRun, WalkingUpToTheOpenGarageShowsItsHint) {
    SaveFolder save;
    save.StoreRecord(PastGaragePlayer());

    const RunResult run = RunAshcamp(save, kFrames, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    // Exactly one opening is expected: 0 means the hint never showed, 2 that it opened again
    // during the walk.
    EXPECT_EQ(Opened(run, "SmallWidgetsDialog"), 1) << run.log;
}

}  // namespace garage_hint_run
