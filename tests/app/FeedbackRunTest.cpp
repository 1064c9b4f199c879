#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "tests/app/AshcampRun.h"

namespace {

using ::testing::HasSubstr;

// A player who switched the effects off and kept the music hears exactly that in the camp.
TEST(FeedbackRun, TheCampStartsWithTheSavedVolumesOnTheMixer) {
    app_test::SaveFolder save;
    save.StoreRecord(app_test::HubPlayer());
    game::SettingsSaveData settings;
    settings.effectsEnabled = false;
    save.StoreRecord(settings);

    const app_test::RunResult run = app_test::RunAshcamp(save, 300);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    EXPECT_THAT(run.log, HasSubstr("[MixerVolumeSetter] SFX_Volume = -80 dB"));
    EXPECT_THAT(run.log, HasSubstr("[MixerVolumeSetter] MUS_Volume = 0 dB"));
}

}  // namespace
