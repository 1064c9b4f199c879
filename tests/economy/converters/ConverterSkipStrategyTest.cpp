/*
 * Checks what the converters hand to the paid dialogs when a skip is asked for, and what the
 * dialog's answer does to the stored record. The oil extractor's skip goes to the skip dialog and
 * comes back as a new start time in text form, while the gas refinery's goes to the get-resource
 * dialog. The rig keeps the offers in lists, so a test plays the dialog by calling an offer's
 * callback itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/converters/ConverterClock.h"
#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

class ConverterSkipStrategyTest : public ::testing::Test {
protected:
    ConverterSkipStrategyTest() { rig.Scene(); }
    // The oil extractor 1000 s after its start: one unit made, the next started at +720 with
    // 440 s left.
    const PaidSkipProgressRequest& SkipOilAt1000() {
        rig.Record("CrudeOil")->startTimeUnix = rig.Now() - 1000;
        start = rig.Now() - 1000;
        rig.Oil().Skip([this] { ++skips; });
        return rig.dialogs.skips.back();
    }
    std::int64_t OilStart() { return rig.Record("CrudeOil")->startTimeUnix; }

    ConverterRig rig;
    std::int64_t start = 0;
    int skips = 0;
};

TEST_F(ConverterSkipStrategyTest, TheExtractorOffersItsUnitInProduction) {
    const PaidSkipProgressRequest& offer = SkipOilAt1000();
    EXPECT_EQ(offer.startTime, ConverterClock::ToDateText(start + 720));
    EXPECT_EQ(offer.duration, 720);
    EXPECT_EQ(offer.adData.identifier, "CrudeOil_produce");
    EXPECT_EQ(offer.skipWithWatchAdAnalyticsKey, "AD_REWARDED_PRODUCE_OIL_SKIP");
    EXPECT_EQ(offer.skipWithGemsAnalyticKey, "skip_produce_wait_time_hard_outcome");
    EXPECT_EQ(offer.source, "produce:skip_progress");
}

TEST_F(ConverterSkipStrategyTest, ASkipCompletesAtMostTheUnitInProduction) {
    struct Case {
        const char* name;
        int skippedByDialog;  // how far the dialog moved the unit's start earlier
        int movedBack;
    };
    for (const Case& c : {Case{"to the unit's end", 440, 440}, Case{"by an ad", 1200, 440},
                          Case{"by a ticket", 60, 60}, Case{"not earlier", -30, 0}}) {
        const PaidSkipProgressRequest& offer = SkipOilAt1000();
        // The dialog answers for the unit, whose start lies 720 s after the record's, so the
        // distance it moved is carried over to the record and held between 0 and the 440 s still
        // missing. An ad worth 1200 s thus moves it by 440, and -30, a later start, by 0.
        offer.onStartTimeUpdated(ConverterClock::ToDateText(start + 720 - c.skippedByDialog));
        EXPECT_EQ(OilStart(), start - c.movedBack) << c.name;
    }
    // The callback runs once per answer, the one that moves nothing included. The last case left
    // the record at 1000 s, hence one whole unit.
    EXPECT_EQ(skips, 4);
    EXPECT_EQ(rig.Oil().GetProducedAmount(), 1);
}

TEST_F(ConverterSkipStrategyTest, AnUnreadableSkipDateChangesNothing) {
    const PaidSkipProgressRequest& offer = SkipOilAt1000();
    offer.onStartTimeUpdated("2026-13-45");
    EXPECT_EQ(OilStart(), start);
    EXPECT_TRUE(rig.log.Contains("\"2026-13-45\" is not a date"));
}

TEST_F(ConverterSkipStrategyTest, TheRefineryOffersGasUpToItsLimit) {
    rig.Hold("Gas", 5);
    int got = 0;
    rig.Gas().Skip([&] { ++got; });
    ASSERT_EQ(rig.dialogs.gets.size(), 1u);
    const PaidGetResourceRequest& offer = rig.dialogs.gets[0];
    EXPECT_EQ(offer.missingResourceKey, "Gas");
    // 20 is the stock limit, not the 15 missing beside the 5 held.
    EXPECT_EQ(offer.totalAmountNeeded, 20);
    EXPECT_EQ(offer.adData.identifier, "Gas_produce");
    EXPECT_EQ(offer.watchAdAnalyticsKey, "AD_REWARDED_PRODUCE_GAS_SKIP");
    EXPECT_EQ(offer.getForGemsAnalyticKey, "get_resource_from_gas_refinery_hard_outcome");
    EXPECT_EQ(offer.source, "produce:get_more_resource");
    offer.onResourceGet();
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(rig.dialogs.skips.empty());
}

}  // namespace
}  // namespace game::converters_test
