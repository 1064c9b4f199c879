/*
 * Builds one game session inside the test process over a fresh save folder, steps it until the
 * camp's HarvestingState is active, and then counts the events held by its recording Vantrel
 * plugin. The fixture owns the session and the folder, and clears the engine's process-wide time,
 * application, routine and task state around the test. The player has to be stored before the
 * session starts, because the test relies on that start leading into the camp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "flow/composition/GameSession.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/engine/storage/TempFolder.h"

namespace sdk_in_game {

// A whole session over the shipped data into the camp; the SDK's endpoint is closed, so it runs
// on the shipped document.
class SdkInGame : public ::testing::Test {
protected:
    // The engine state is reset before the session is built, so the session starts from fresh
    // clocks.
    SdkInGame() {
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        folder = MakeFreshFolder("ashcamp-sdk-in-game-");
        game::PlatformOptions options;
        options.dataFolder = ASHCAMP_SOURCE_DIR "/data";
        options.saveFolder = folder;
        options.vantrelEndpoint = "http://127.0.0.1:1";
        options.device.appVersion = "1.0.0";
        session = std::make_unique<game::GameSession>(options);
    }
    ~SdkInGame() override {
        // Members are destroyed after this body, so without the explicit reset the session would
        // still be alive while the runners are cleared and its save folder is deleted.
        session.reset();
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Application::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    void StoreHubPlayer() {
        game::GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials.push_back("BreakingResourceTutorial");
        engine::WriteBatch batch;
        batch.SetString(game::GameSaveDataV2::Type().Key(),
                        game::GameSaveDataV2::Type().Write(record));
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    }

    std::filesystem::path folder;
    std::unique_ptr<game::GameSession> session;
};

TEST_F(SdkInGame, TheCampRunLoadsBothAdsReportsTheAttributionAndPingsEveryTwentySeconds) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(session->RunUntil([&] { return session->ActiveStateName() == "HarvestingState"; },
                                  600, 1.0F / 60.0F));
    const game::RecordingVantrelPlugin& plugin = session->Host().VantrelPlugin();
    const auto count = [&](const char* name) {
        return static_cast<int>(plugin.EventsNamed(name).size());
    };
    // Coarse frames: the pings follow real time, which a stepped frame advances by its dt.
    ASSERT_TRUE(session->RunUntil([&] { return count("ping") >= 2; }, 600, 0.1F));
    for (const char* name : {"networks_info", "int_fetch", "int_loaded", "rew_fetch", "rew_loaded",
                             "attribution_start", "conversion_data", "ads_timing_config"}) {
        EXPECT_GE(count(name), 1) << name;
    }
    // Neither count can be negative, so a zero sum proves that both are zero.
    EXPECT_EQ(count("int_not_loaded") + count("rew_not_loaded"), 0);
    EXPECT_EQ(count("conversion_data"), 1);
    // The wait above ends at the second ping. Its 600 steps of 0.1 s make 60 s, room for two pings
    // 20 s apart.
    EXPECT_EQ(count("ping"), 2) << "one every 20 s while no level starts or ends";
    EXPECT_TRUE(session->Host().AdMediation().LoadsAsked(game::AdFormat::Interstitial) >= 1);
}

}  // namespace sdk_in_game
