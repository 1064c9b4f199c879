/*
 * Checks how ads turn into reports: analytics events, revenue records for the plugin and for
 * attribution, the JSON texts inside them, and counters in stored settings. Several tests script
 * the fills, start a run and step time until an ad is available and then closed, and read what the
 * host, plugin and attribution recorded. Others call the text builders or AdRevenueReports
 * directly. Count and sum live in the settings, so they carry over from one StartRun to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "platform/sdk/ads/AdEventTexts.h"
#include "tests/platform/ads/AdsRig.h"

namespace game::testing {

namespace ad_reports {

// Plays one interstitial of the placement to its end.
void PlayInterstitial(AdsTest& test, const std::string& placement) {
    // StepUntil gives a negative result when the condition is not met. The assertion then leaves
    // this helper, while the calling test goes on to its own checks.
    ASSERT_GE(test.StepUntil([&] { return test.ads->InterstitialAvailable(placement); }), 0);
    bool closed = false;
    test.ads->ShowInterstitial(placement, [&] { closed = true; });
    // The close callback sets a local variable by reference, so the helper keeps stepping until it
    // has run.
    test.StepUntil([&] { return closed; });
}

}  // namespace ad_reports

using AdReports = AdsTest;
using namespace ad_reports;

TEST_F(AdReports, APaidInterstitialReportsItsRevenueInTheEventAndAsCpmInItsContext) {
    host.adConfig.after_start = 0;
    // The quotes in the network name make the context check below cover JSON escaping too.
    script.interstitial = {Fill(0.00123, "Local \"Quoted\" Network")};
    StartRun();
    PlayInterstitial(*this, "AD_TIMED_INTERSTITIAL");

    const auto paid = host.Named("int_paid");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].placement, "AD_TIMED_INTERSTITIAL");
    EXPECT_DOUBLE_EQ(paid[0].revenue, 0.00123);
    EXPECT_FALSE(paid[0].batch);
    // Compared as one string, so member order and escaping are part of what is fixed, not just the
    // values.
    EXPECT_EQ(paid[0].context,
              R"({"placement":"AD_TIMED_INTERSTITIAL","network":"Local \"Quoted\" Network",)"
              R"("ad_unit_identifier":"local-interstitial","network_placement":"local-placement",)"
              R"("creative_identifier":"creative-1","ad_info_placement":"AD_TIMED_INTERSTITIAL",)"
              R"("revenue_cpm":")" +
                  ad_texts::RevenueCpm(0.00123) + R"("})");
    // 0.00123 becomes 123, a factor of 100000. The text is parsed back and compared with a
    // tolerance because the product is a floating-point number.
    EXPECT_NEAR(std::stod(ad_texts::RevenueCpm(0.00123)), 123.0, 1e-9);

    const auto loaded = host.Named("int_loaded");
    ASSERT_GE(loaded.size(), 1u);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test;
    // the rest of the context is left open.
    EXPECT_EQ(
        loaded[0].context.rfind(R"({"waterfall_info_name":"","waterfall_info_latency":"0",)", 0),
        0u)
        << loaded[0].context;
    ASSERT_EQ(plugin.AdRevenues().size(), 1u);
    EXPECT_EQ(plugin.AdRevenues()[0].adType, "INTER");
    ASSERT_EQ(attribution.revenues.size(), 1u);
    EXPECT_EQ(attribution.revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(attribution.revenues[0].currency, "USD");
    EXPECT_EQ(attribution.revenues[0].adImpressionsCount, 1);
    for (const char* name : {"int_start", "int_shown", "int_paid", "int_closed"}) {
        EXPECT_EQ(host.Count(name), 1) << name;
    }
    // Loads are compared with each other, not with 1, because another ad may load after the first
    // is shown. Each load must bring its waterfall event.
    EXPECT_EQ(host.Count("int_loaded"), host.Count("waterfall_info_int_loaded"));
}

TEST_F(AdReports, AWaterfallOfTwoResponsesListsBothTheFirstWithEmptyErrorFields) {
    AdWaterfallInfo waterfall{.name = "Default", .latencyMillis = 812, .responses = {}};
    waterfall.responses.push_back(
        {.networkName = "NetA", .loadState = "AdLoaded", .latencyMillis = 120, .error = {}});
    waterfall.responses.push_back({.networkName = "NetB",
                                   .loadState = "FailedToLoad",
                                   .latencyMillis = 300,
                                   .error = AdNetworkError{"NoFill", "no \"ad\""}});
    // A response without an error keeps both error members as empty strings, so entries have the
    // same shape. Latencies are written as quoted text, and the waterfall's own name and 812 do
    // not appear.
    EXPECT_EQ(ad_texts::WaterfallList(waterfall),
              R"([{"network_name":"NetA","ad_load_state":"AdLoaded","latency":"120",)"
              R"("error_code":"","error_message":""},)"
              R"({"network_name":"NetB","ad_load_state":"FailedToLoad","latency":"300",)"
              R"("error_code":"NoFill","error_message":"no \"ad\""}])");
    // NetA is given twice and listed once, with the later versions 1.1 and 2.1 replacing 1.0 and
    // 2.0.
    EXPECT_EQ(
        ad_texts::NetworkList({{"NetA", "1.0", "2.0"}, {"NetB", "3", "4"}, {"NetA", "1.1", "2.1"}}),
        R"({"network_info":{"NetA":{"AdapterVersion":"1.1","SdkVersion":"2.1"},)"
        R"("NetB":{"AdapterVersion":"3","SdkVersion":"4"}}})");
}

TEST_F(AdReports, TheTenthPaidFullScreenAdOverRunsReportsTheSumAndBannersNeverCount) {
    host.adConfig.after_start = 0;
    host.adConfig.between_interstitial = 0;
    host.adConfig.after_rewarded = 0;
    host.internals.banner_enabled = true;
    script.ad_seconds = 0.5;
    script.interstitial = {Fill(0.01)};
    script.rewarded = {Fill(0.02)};
    // A banner pays far more than the other ads, so counting even one would push the sum clearly
    // outside the tolerance.
    script.banner = {Fill(0.5)};
    double expectedSum = 0.0;
    for (int run = 0; run < 2; ++run) {
        StartRun();
        ads->ShowBanner();
        for (int i = 0; i < 3; ++i) {
            PlayInterstitial(*this, "AD_TIMED_INTERSTITIAL");
            expectedSum += 0.01;
        }
        ASSERT_GE(StepUntil([&] { return ads->RewardedAvailable("AD_REWARDED_PILE"); }), 0);
        bool done = false;
        ads->ShowRewarded("AD_REWARDED_PILE", [&](bool) { done = true; });
        StepUntil([&] { return done; });
        expectedSum += 0.02;
        // Leaves the banner time to be paid before the next run starts; the check below expects
        // one payment from each run.
        Step(6.0);
    }
    EXPECT_EQ(host.Count("banner_paid"), 2) << "one banner per run paid";
    // Two runs of three interstitials and one rewarded ad make 8, carried across the restart in
    // the settings.
    EXPECT_EQ(settings.GetInt(AdRevenueReports::kCountKey), 8);
    EXPECT_TRUE(plugin.CustomLogEvents().empty());

    StartRun();
    PlayInterstitial(*this, "AD_TIMED_INTERSTITIAL");
    PlayInterstitial(*this, "AD_TIMED_INTERSTITIAL");
    // Two interstitials at 0.01 each bring the count from 8 to 10 and the sum from 0.10 to 0.12,
    // which is what the event must carry.
    expectedSum += 0.02;
    ASSERT_EQ(plugin.CustomLogEvents().size(), 1u);
    const auto& event = plugin.CustomLogEvents()[0];
    EXPECT_EQ(event.name, "AdsShown10");
    ASSERT_EQ(event.parameters.size(), 1u);
    EXPECT_EQ(event.parameters[0].first, "RevenueAdsShown10");
    EXPECT_NEAR(std::get<double>(event.parameters[0].second), expectedSum, 1e-9);
    // The report starts a new round of ten: both stored values go back to zero, the count as an
    // int and the sum as text.
    EXPECT_EQ(settings.GetInt(AdRevenueReports::kCountKey), 0);
    EXPECT_EQ(settings.GetString(AdRevenueReports::kSumKey), "0");
}

TEST_F(AdReports, PlacementsCountIntoTheirWatchedCounterOrSetNoImpressionsCount) {
    struct Case {
        const char* placement;
        int rewarded;
        int interstitial;
        bool counted;
    };
    // The expected numbers are running totals. The third placement contains both words in mixed
    // case and adds to the rewarded counter alone, giving 2 and 1; the last two match neither and
    // leave the totals alone.
    const Case cases[] = {{"AD_REWARDED_RESOURCE_PILE", 1, 0, true},
                          {"AD_TIMED_INTERSTITIAL", 1, 1, true},
                          {"ad_Rewarded_interstitial", 2, 1, true},
                          {"AD_LEVEL_END", 2, 1, false},
                          {"", 2, 1, false}};
    // One object and one settings store serve all the cases, so their order matters.
    AdRevenueReports reports(settings, attribution, plugin);
    for (const Case& c : cases) {
        VantrelGameInternals internals;
        reports.ReportRevenue(AdInfo{.adUnitId = "u",
                                     .adFormat = "INTER",
                                     .networkName = "n",
                                     .networkPlacement = "",
                                     .placement = c.placement,
                                     .creativeId = "",
                                     .revenue = 0.001,
                                     .waterfall = {}},
                              internals, true);
        EXPECT_EQ(settings.GetInt(AdRevenueReports::kRewardedCounterKey), c.rewarded)
            << c.placement;
        EXPECT_EQ(settings.GetInt(AdRevenueReports::kInterstitialCounterKey), c.interstitial)
            << c.placement;
        // An unmatched placement sends no impressions count at all, which is different from
        // sending zero.
        EXPECT_EQ(attribution.revenues.back().adImpressionsCount.has_value(), c.counted)
            << c.placement;
    }
}

TEST_F(AdReports, AStoredSumThatDoesNotParseRestartsAtZero) {
    // The two stored values are judged separately: the unreadable sum restarts at 0 while the
    // count of 3 beside it is kept.
    ASSERT_TRUE(settings.SetString(AdRevenueReports::kSumKey, "1,5e").Ok());
    ASSERT_TRUE(settings.SetInt(AdRevenueReports::kCountKey, 3).Ok());
    AdRevenueReports reports(settings, attribution, plugin);
    reports.LoadRevenueData();
    EXPECT_EQ(reports.AggregateSum(), 0.0);
    EXPECT_EQ(reports.AggregateCount(), 3);
}

TEST_F(AdReports, AMalformedLocalScriptIsLoggedByFileAndMemberAndFillsNothing) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ashcamp-bad-ad-script.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(file) << R"({"interstitial": [{"fill": "yes"}]})";
    std::vector<std::string> errors;
    {
        engine::LogCapture log;
        script = LocalAdScript::Load(file);
        // Messages are copied out because the capture ends with this block, which also keeps
        // errors from the later run out of the count.
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
    }
    std::filesystem::remove(file);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ashcamp-bad-ad-script.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("fill"), std::string::npos) << errors[0];
    host.adConfig.after_start = 0;
    StartRun();
    Step(6.0);
    EXPECT_EQ(host.Count("int_loaded") + host.Count("rew_loaded"), 0);
    // An ad was asked for and not filled, so the zero loads above are not simply the result of
    // nothing being requested.
    EXPECT_GE(host.Count("int_not_loaded"), 1);
}

}  // namespace game::testing
