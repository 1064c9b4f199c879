#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/app/AshcampRun.h"
#include "tests/app/RunRecords.h"

namespace card_reader_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::Not;

const std::filesystem::path kExpeditionScript =
    ASHCAMP_SOURCE_DIR "/tests/app/scripts/CardReaderExpedition.input";
constexpr const char* kExpeditionButton =
    "UI/Dialogs/UniqueItemRepairDialog/Content/Scaled/Items/ExpeditionButton";
// With the ShoppingMall done the map looks up the zones after it, which are not shipped yet.
const app_test::ExpectedErrors kLaterZonesMissing{
    {"is null, recheck the config file",
     "the zones after the ShoppingMall have no configuration yet; the map asks for them once the "
     "ShoppingMall is complete"}};

// A player past the garage door walks to the card reader, whose repair asks for the power
// switch of the train crash's last level, and presses its dialog's expedition button: before
// the shopping mall is won it opens nothing, after it the expedition map and the train crash's
// levels.
TEST(CardReaderRun, TheReadersExpeditionButtonOpensTheSwitchsLevelOnceItsZoneIsReached) {
    for (const bool mallWon : {false, true}) {
        SCOPED_TRACE(mallWon ? "shopping mall won" : "shopping mall not won");
        SaveFolder save;
        save.StoreRecord(app_test::PastGaragePlayer());
        if (mallWon) {
            save.StoreRecord(
                app_test::CompletedLevels({{game::ExpeditionZoneName::VacationDistrict, 3},
                                           {game::ExpeditionZoneName::ShoppingMall, 2}}));
        }

        const RunResult run = RunAshcamp(save, 900, {}, kExpeditionScript,
                                         mallWon ? kLaterZonesMissing : app_test::ExpectedErrors{});

        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_THAT(run.fight, Contains("dialog: UniqueItemRepairDialog opened")) << run.log;
        EXPECT_THAT(run.taps, Contains(kExpeditionButton)) << "the button is shown";
        if (mallWon) {
            EXPECT_THAT(run.fight, Contains("dialog: ExpeditionMapDialog opened")) << run.log;
            EXPECT_THAT(run.fight, Contains("dialog: ExpeditionZoneLevelsDialog opened"))
                << run.log;
        } else {
            EXPECT_THAT(run.fight, Not(Contains("dialog: ExpeditionMapDialog opened"))) << run.log;
        }
    }
}

}  // namespace card_reader_run
