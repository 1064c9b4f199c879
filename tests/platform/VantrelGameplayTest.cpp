/*
 * Plays level and ad calls on a started SDK manager and reads the results from the recorded
 * attribution and plugin events. The fixture's constructor serves the document first, because both
 * ways of starting fetch it. StartFilling is the start for tests that need ads to load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"

namespace game::testing {

namespace sdk_gameplay {

// Level 3 has two token entries, the first with an empty token, to show that the second is not
// used in its place. Level 5 has both a token and the Firebase level, and level 4 has neither.
constexpr const char* kDocument =
    R"({"version":"","game_config":{},"localization":[],
        "game_settings":{"adjust_level_end_tokens":["3:","3:later","5:tok5"],
                         "firebase_level_end":5},
        "ad_config":{"after_start":0},
        "ad_internals":{"interstitial_id":"int-unit","rewarded_id":"rew-unit"}})";

LocalAdScript Filling() {
    LocalAdScript script;
    script.load_seconds = 0.05;
    LocalAdOutcome fill;
    fill.network = "LocalNetwork";
    script.interstitial = {fill};
    script.rewarded = {fill};
    return script;
}

class SdkGameplay : public SdkServerTest {
protected:
    SdkGameplay() { maker.SetDocument(kGameId, kAppVersion, kDocument); }
    ~SdkGameplay() override { engine::Application::ResetForTests(); }

    // Throws instead of using ASSERT_TRUE, which needs a function returning void. The caller gets
    // a run that has finished its start-up.
    std::unique_ptr<SdkRun> StartFilling() {
        auto run = std::make_unique<SdkRun>(device, http, Config(), Filling());
        run->manager.Init();
        if (!PumpUntil([&] { return run->manager.Initialized(); })) {
            throw std::runtime_error("the SDK did not finish its start-up");
        }
        return run;
    }

    Device device;
};

}  // namespace sdk_gameplay

using namespace sdk_gameplay;

TEST_F(SdkGameplay, ALevelEndReportsOnlyItsFirstTokenEntryAndTheFirebaseLevelOnlyForItsLevel) {
    const auto run = Start(device);
    struct Case {
        int level;
        std::vector<std::string> tokens;
        std::vector<std::int64_t> firebase;
    };
    // The recordings add up over the cases, since all use one run. Level 3 reports nothing, level
    // 5 adds tok5 and 5, and level 4 adds nothing, so its expected lists repeat those of level 5.
    const Case cases[] = {{3, {}, {}}, {5, {"tok5"}, {5}}, {4, {"tok5"}, {5}}};
    for (const Case& c : cases) {
        run->manager.LevelStart(c.level, "");
        EXPECT_TRUE(run->manager.LevelStarted());
        run->manager.LevelComplete(c.level, "");
        EXPECT_FALSE(run->manager.LevelStarted());
        std::vector<std::string> tokens;
        for (const auto& event : run->attribution.TrackedEvents()) {
            tokens.push_back(event.token);
        }
        EXPECT_EQ(tokens, c.tokens) << "level " << c.level;
        EXPECT_EQ(run->plugin.LevelEnds(), c.firebase) << "level " << c.level;
    }
}

TEST_F(SdkGameplay, UnderNoAdsTheInterstitialAnswersAtOnceAndTheRewardedStillShows) {
    const auto run = StartFilling();
    ASSERT_TRUE(PumpUntil([&] { return run->manager.RewardedAvailable("AD_REWARDED_PILE"); }));
    ASSERT_TRUE(run->manager.InterstitialAvailable("level_end"));
    run->manager.NoAds();
    EXPECT_FALSE(run->manager.InterstitialAvailable("level_end"));
    bool closed = false;
    EXPECT_FALSE(run->manager.ShowInterstitial("level_end", [&] { closed = true; }));
    // Nothing is pumped between the call and this check, so the callback has already run inside
    // ShowInterstitial.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(run->manager.RewardedAvailable("AD_REWARDED_PILE"));
    // The rewarded ad that was ready before NoAds is still ready, so the button reports rew_pre.
    run->manager.RewardedButtonActive("AD_REWARDED_PILE");
    EXPECT_EQ(run->plugin.EventsNamed("rew_pre").size(), 1u);
}

}  // namespace game::testing
