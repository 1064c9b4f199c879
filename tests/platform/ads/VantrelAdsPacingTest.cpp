/*
 * Checks when the ad module lets ads be shown and which events it reports, on scripted ads and
 * simulated time. A test sets the host's rules and the script, calls StartRun, then steps frames
 * until a question such as InterstitialAvailable turns true and compares the game time with the
 * rule. The order matters for rules that act at the start, so they are set before StartRun. The
 * later tests cover reloads after failures, switched-off placements, banners, no-ads and shows
 * that must answer without an ad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ads/AdsRig.h"

namespace game::testing {

namespace ads_pacing {

// Equal to the step AdsTest uses, so the usual tolerance of two frames is 0.1 s. If the rig's step
// changes, this has to change with it.
constexpr double kFrame = 0.05;

// Shows an interstitial now and lets it play to its end; the game time it closed at.
double ShowAndClose(AdsTest& test, VantrelAds& ads, RecordingAdsHost& host) {
    bool closed = false;
    // The host keeps the events of earlier shows, so the end of this one is a rise above the count
    // taken here, not a fixed number.
    const int closes = host.Count("int_closed");
    EXPECT_TRUE(ads.ShowInterstitial("AD_TIMED_INTERSTITIAL", [&] { closed = true; }));
    // Waits for both the callback and the event, whichever comes last. An ad that never closes
    // gives -1, which then spoils the caller's time comparison.
    return test.StepUntil([&] { return closed && host.Count("int_closed") > closes; });
}

}  // namespace ads_pacing

using VantrelAdsPacing = AdsTest;
using namespace ads_pacing;

// The first run has no stored mark, so the 60 s rule applies and not the 30 s one. Showing an ad
// stores the mark as 1, and the second run on the same settings waits only 30 s.
TEST_F(VantrelAdsPacing, AFreshInstallWaitsTheFirstStartRuleAndRunsAfterAShownAdTheShorterOne) {
    host.adConfig.after_start = 30;
    host.adConfig.after_first_start = 60;
    StartRun();
    EXPECT_NEAR(StepUntil([&] { return ads->InterstitialAvailable("level_end"); }), 60.0,
                2 * kFrame);
    ShowAndClose(*this, *ads, host);
    EXPECT_EQ(settings.GetInt(VantrelAds::kFirstInstallationKey), 1);

    // StartRun does not set the clock back, so the second wait is measured from this moment.
    const double secondRunStart = Now();
    StartRun();
    const double allowedAt = StepUntil([&] { return ads->InterstitialAvailable("level_end"); });
    EXPECT_NEAR(allowedAt - secondRunStart, 30.0, 2 * kFrame);
}

TEST_F(VantrelAdsPacing, TheGapsAfterEachInterstitialFollowTheArrayThenTheBetweenRule) {
    host.adConfig.after_start = 30;
    host.adConfig.between_interstitial = 35;
    host.adConfig.between_interstitial_array = {60, 90};
    // Takes the rewarded rule out of play, leaving the gaps to the interstitial rules alone.
    host.adConfig.after_rewarded = 0;
    StartRun();
    StepUntil([&] { return ads->InterstitialAvailable("level_end"); });
    std::vector<double> gaps;
    for (int shown = 0; shown < 4; ++shown) {
        const double closedAt = ShowAndClose(*this, *ads, host);
        const double allowedAt = StepUntil([&] { return ads->InterstitialAvailable("level_end"); });
        // Measured from the close, so the ad's own five seconds are not part of the gap.
        gaps.push_back(allowedAt - closedAt);
    }
    ASSERT_EQ(gaps.size(), 4u);
    // The two array entries serve the first two gaps. Once they are used up, between_interstitial
    // gives 35 s for the third and the fourth.
    const std::vector<double> expected = {60.0, 90.0, 35.0, 35.0};
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_NEAR(gaps[i], expected[i], 2 * kFrame) << "after interstitial " << i + 1;
    }
}

TEST_F(VantrelAdsPacing, ALateRewardedCloseDropsTheStartRuleAndTheInterstitialWaitsAfterRewarded) {
    host.adConfig.after_start = 30;
    host.adConfig.after_rewarded = 45;
    host.adConfig.between_interstitial = 35;
    // With the load before it, a nine-second ad closes near 10 s, well before the 30 s start rule
    // would have ended.
    script.ad_seconds = 9.0;
    StartRun();
    ASSERT_GE(StepUntil([&] { return ads->RewardedAvailable("AD_REWARDED_RESOURCE_PILE"); }), 0);
    ads->ShowRewarded("AD_REWARDED_RESOURCE_PILE", [](bool) {});
    const double closedAt = StepUntil([&] { return host.Count("rew_closed") == 1; });
    // The wide tolerance leaves room for the load. The check at the end uses the measured close,
    // so it stays exact to two frames.
    ASSERT_NEAR(closedAt, 10.0, 0.6);
    // A rewarded ad sets the first-installation mark as well, not only an interstitial.
    EXPECT_EQ(settings.GetInt(VantrelAds::kFirstInstallationKey), 1);
    const double allowedAt = StepUntil([&] { return ads->InterstitialAvailable("level_end"); });
    // A close at 10 s gives about 55 s. That is later than the start rule at 30 s and than 10 + 35
    // = 45 s, so only after_rewarded explains it.
    EXPECT_NEAR(allowedAt, closedAt + 45.0, 2 * kFrame);
}

TEST_F(VantrelAdsPacing, FailingLoadsAreAskedWithGrowingDelaysThenEveryThirtyFiveSeconds) {
    // This one entry answers all the failed loads below; the script need not list one per attempt.
    script.interstitial = {NoFill()};
    script.load_seconds = 0.2;
    StartRun();
    std::vector<double> asked;
    StepUntil(
        [&] {
            // The condition doubles as a probe: it runs once a frame and notes the time whenever a
            // new fetch event has appeared.
            if (host.Count("int_fetch") > static_cast<int>(asked.size())) {
                asked.push_back(Now());
            }
            return asked.size() == 9;
        },
        200.0);
    // The gaps are 5, 10, 15, 20, 25, 30, 35 and 35 s. They run from one request to the next: if
    // the 0.2 s load were added to each, the ninth request would be 1.6 s late and miss the
    // tolerance.
    const std::vector<double> expected = {0, 5, 15, 30, 50, 75, 105, 140, 175};
    ASSERT_EQ(asked.size(), expected.size());
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_NEAR(asked[i] - asked[0], expected[i], 2 * kFrame) << "load " << i + 1;
    }
    // The ninth load has only just been asked for, so eight have failed.
    EXPECT_EQ(host.Count("int_not_loaded"), 8);
    // Compared as raw text, so the key order and the spacing of the JSON count too.
    EXPECT_EQ(host.Named("int_not_loaded")[0].context,
              R"({"error_info":"No fill","waterfall_info_name":"","waterfall_info_latency":0})");
    EXPECT_EQ(host.Named("waterfall_info_int_not_loaded")[0].context, "[]");
}

TEST_F(VantrelAdsPacing, APlacementSwitchedOffRefusesBothFormatsAndAnUnlistedOneIsAllowed) {
    host.adConfig.after_start = 0;
    // AD_OFF is listed as an interstitial, yet the rewarded question is refused for it too: the
    // status is matched by placement name, whatever the type.
    host.placements = {{.placement = "AD_OFF", .status = "off", .type = "interstitial"},
                       {.placement = "AD_ON", .status = "on", .type = "interstitial"}};
    StartRun();
    ASSERT_GE(StepUntil([&] { return ads->RewardedAvailable("AD_ON"); }), 0);
    // Only the rewarded ad has been waited for. This gives the interstitial time to load, so that
    // a refusal below comes from the placement.
    Step(1.0);
    EXPECT_FALSE(ads->InterstitialAvailable("AD_OFF"));
    EXPECT_FALSE(ads->RewardedAvailable("AD_OFF"));
    EXPECT_TRUE(ads->InterstitialAvailable("AD_ON"));
    EXPECT_TRUE(ads->InterstitialAvailable("AD_NOT_LISTED"));
    EXPECT_TRUE(ads->RewardedAvailable("AD_NOT_LISTED"));
}

// One way for a rewarded ad to end, with the callback value and the number of rew_shown events it
// must give. An ad cut short reports no rew_shown but still one rew_closed.
struct RewardedEnd {
    const char* name;
    bool closedEarly;
    bool granted;
    int rewShown;
};

class VantrelAdsRewardedEnd : public AdsTest, public ::testing::WithParamInterface<RewardedEnd> {};

TEST_P(VantrelAdsRewardedEnd, TheCallbackIsTrueOnlyWhenTheAdPlayedToItsEnd) {
    StartRun();
    ASSERT_GE(StepUntil([&] { return ads->RewardedAvailable("AD_REWARDED_RESOURCE_PILE"); }), 0);
    std::vector<bool> results;
    ads->ShowRewarded("AD_REWARDED_RESOURCE_PILE",
                      [&](bool granted) { results.push_back(granted); });
    // One second into a five-second ad, so closing it here is early.
    Step(1.0);
    if (GetParam().closedEarly) {
        mediation->CloseShownAd();
    }
    StepUntil([&] { return !results.empty(); });
    // Time for a wrong second callback to arrive before the count is checked.
    Step(1.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], GetParam().granted);
    EXPECT_EQ(host.Count("rew_shown"), GetParam().rewShown);
    EXPECT_EQ(host.Count("rew_closed"), 1);
    EXPECT_GE(StepUntil([&] { return ads->RewardedAvailable("AD_REWARDED_RESOURCE_PILE"); }), 0)
        << "a closed ad reloads";
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Ends, VantrelAdsRewardedEnd,
                         ::testing::Values(RewardedEnd{"ClosedEarly", true, false, 0},
                                           RewardedEnd{"PlayedToTheEnd", false, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VantrelAdsPacing, ABannerAskedForBeforeItExistsIsShownWhenItIsCreated) {
    host.internals.banner_enabled = true;
    StartRun();
    ads->ShowBanner();
    // The request comes before the banner exists and has to be remembered until creation, as
    // nothing asks again.
    EXPECT_FALSE(mediation->BannerCreated());
    ASSERT_GE(StepUntil([&] { return mediation->BannerCreated(); }), 0);
    EXPECT_TRUE(ads->BannerShowing());
    Step(1.0);
    EXPECT_TRUE(mediation->BannerVisible());
    EXPECT_EQ(host.Count("banner_init"), 1);
    EXPECT_EQ(host.Count("banner_paid"), 1);
}

TEST_F(VantrelAdsPacing, NoAdsAtStartLoadsNoInterstitialAndNoBannerButRewardedStillLoads) {
    host.noAds = true;
    host.internals.banner_enabled = true;
    StartRun();
    // Forty times the scripted load time, so a load that was going to start would have shown up.
    Step(20.0);
    EXPECT_EQ(mediation->LoadsAsked(AdFormat::Interstitial), 0);
    EXPECT_FALSE(mediation->BannerCreated());
    EXPECT_EQ(host.Count("banner_disabled"), 0);
    EXPECT_EQ(host.Count("rew_loaded"), 1);
    bool granted = false;
    ads->ShowRewarded("AD_REWARDED_RESOURCE_PILE", [&](bool result) { granted = result; });
    // Covers the five-second ad with a second to spare; no-ads does not stop the reward.
    Step(6.0);
    EXPECT_TRUE(granted);
}

// Every path that shows nothing gives the caller its end at once.
TEST_F(VantrelAdsPacing, ShowsThatShowNothingAnswerAtOnce) {
    struct Case {
        const char* name;
        std::function<void(AdsTest&)> arrange;
        // True only where the ad unit id is missing. A refusal by a rule sends no int_nofill
        // event.
        bool nofill;
    };
    const std::vector<Case> cases = {
        {"empty ad units",
         [](AdsTest& t) {
             t.host.adInternals.interstitial_id.clear();
             t.host.adInternals.rewarded_id.clear();
         },
         true},
        {"interstitials switched off",
         [](AdsTest& t) { t.host.adConfig.disable_interstitial = true; }, false},
        {"too early", [](AdsTest& t) { t.host.adConfig.after_start = 300; }, false},
        {"no-ads", [](AdsTest& t) { t.host.noAds = true; }, false},
    };
    for (const Case& c : cases) {
        // A fresh host drops the previous case's rules and events. That also wipes the ids the
        // fixture's constructor set, so they are given again before the case makes its own
        // changes.
        host = RecordingAdsHost{};
        host.adInternals.interstitial_id = "local-interstitial";
        host.adInternals.rewarded_id = "local-rewarded";
        host.internals.banner_enabled = false;
        host.adConfig.after_start = 0;
        c.arrange(*this);
        StartRun();
        // Longer than the 0.5 s load, so the refusal is not just an ad still on its way.
        Step(2.0);
        bool closed = false;
        EXPECT_FALSE(ads->ShowInterstitial("level_end", [&] { closed = true; })) << c.name;
        EXPECT_TRUE(closed) << c.name;
        EXPECT_EQ(host.Count("int_nofill"), c.nofill ? 1 : 0) << c.name;
        if (std::string(c.name) == "empty ad units") {
            EXPECT_EQ(mediation->LoadsAsked(AdFormat::Interstitial), 0);
            EXPECT_EQ(mediation->LoadsAsked(AdFormat::Rewarded), 0);
            std::vector<bool> results;
            ads->ShowRewarded("", [&](bool granted) { results.push_back(granted); });
            // No frame is stepped between the call and this check, so the false must arrive inside
            // ShowRewarded, and once only.
            EXPECT_EQ(results, std::vector<bool>{false});
        }
    }
}

}  // namespace game::testing
