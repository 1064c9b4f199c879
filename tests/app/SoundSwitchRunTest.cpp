#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "tests/app/AshcampRun.h"
#include "tests/support/HarvestRuns.h"

namespace sound_switch_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kPause = "UI/Dialogs/OverlayDialog/PauseButton";
constexpr const char* kSoundSwitch = "UI/Dialogs/PauseDialog/Sound/Switch";
const std::filesystem::path kScript = ASHCAMP_SOURCE_DIR "/tests/app/scripts/SoundSwitch.input";

// A camp player opens the settings from the HUD and taps the sound row's switch: once its knob
// has slid over, the effects go quiet and the stored settings keep them off, the music on.
TEST(SoundSwitchRun, TheSettingsSoundSwitchTurnsTheEffectsOffForGood) {
    SaveFolder save;
    save.StoreRecord(harvest_runs::HubHarvester());

    const RunResult run = RunAshcamp(save, 300, {}, kScript);

    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_THAT(run.taps, ElementsAre(kPause, kSoundSwitch)) << run.log;
    EXPECT_THAT(run.fight, Contains("dialog: PauseDialog opened")) << run.log;
    EXPECT_TRUE(run.errors.empty()) << run.log;
    EXPECT_THAT(run.log, HasSubstr("SFX_Volume = -80 dB"));
    const auto settings = save.StoredRecord<game::SettingsSaveData>();
    EXPECT_FALSE(settings.effectsEnabled);
    EXPECT_TRUE(settings.musicEnabled);
}

}  // namespace sound_switch_run
