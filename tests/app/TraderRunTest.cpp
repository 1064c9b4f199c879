#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace {

using app_test::Held;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::IsEmpty;

constexpr int kWalkFrames = 850;
const std::filesystem::path kWalkScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/TraderDeal.input";

// The player walks from the truck to the trader and taps its floating widget: the trade list
// opens (the widget's icon lies over its button, and a tap on it reaches the button), and its
// close button shuts it; the machinist's widget then opens the train's list. Nothing is traded,
// so the stock stays and the trader does not deal.
TEST(TraderRun, TheTradersAndTheMachinistsWidgetsOpenTheirTradeLists) {
    SaveFolder save;
    save.StoreSave("CampWithPlankStock");

    const RunResult run = RunAshcamp(save, kWalkFrames, {}, kWalkScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, Contains("UI/Dialogs/TraderDialog/Close"));
    EXPECT_THAT(run.fight, Contains("dialog: TraderDialog opened"));
    EXPECT_THAT(run.fight, Contains("dialog: TrainDialog opened"));
    EXPECT_THAT(run.trades, IsEmpty());
    const auto stock = save.StoredRecord<game::InventorySaveData>();
    EXPECT_EQ(Held(stock, "Wood"), 10);
    EXPECT_EQ(Held(stock, "Branch"), 5);
}

}  // namespace
