#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/SqliteStoredSettings.h"
#include "tests/app/AshcampRun.h"

namespace sdk_attribution_run {

using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;

// Enough for the SDK's start-up, the attribution asked 5 s after it and its answer.
constexpr int kFrames = 900;

int StoredInt(const SaveFolder& save, const std::string& key) {
    auto opened = engine::SqliteStoredSettings::Open(save.SettingsFile());
    EXPECT_TRUE(opened.settings) << opened.status.Error();
    return opened.settings ? opened.settings->GetInt(key) : -1;
}

// A first run stores its play time, the attribution's network and the promoted apps' icons; the
// next run meets the same network, so it stores no attribution again (the campaign a test put there
// stays).
TEST(SdkAttributionRun, AHeadlessRunStoresPlayTimeAndSourceAndTheNextRunLeavesTheAttribution) {
    SaveFolder save;
    const RunResult first = RunAshcamp(save, kFrames);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(save.StoredText("vantrel_source"), "Organic") << first.log;
    EXPECT_EQ(save.StoredText("vantrel_externalDeviceId"), "local-attribution-adid");
    const int playTime = StoredInt(save, "vantrel_play_time");
    EXPECT_GE(playTime, 10);
    for (const char* app : {"com.example.ashcamp.raiders", "com.example.ashcamp.convoy"}) {
        EXPECT_TRUE(
            std::filesystem::exists(save.Path() / "vantrelPromo" / (std::string(app) + ".png")))
            << app << " icon from the built-in server";
    }

    save.StoreText("vantrel_campaign", "kept-campaign");
    const RunResult second = RunAshcamp(save, kFrames);
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(save.StoredText("vantrel_campaign"), "kept-campaign") << second.log;
    EXPECT_GE(StoredInt(save, "vantrel_play_time"), playTime + 10);
}

}  // namespace sdk_attribution_run
