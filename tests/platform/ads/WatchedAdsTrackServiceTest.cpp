/*
 * Checks the service that counts watched ads per placement, resets the counts at given hours of
 * the day and passes shows on to the facade. A test writes save records and sets the fake clock,
 * calls the tracker, then reads the records and the raised signals back. Rewarded ads are counted
 * from the rewarded service's grants, while interstitials are counted when their show ends, so the
 * two are driven through different fakes. Queries can write as well: asking after a reset hour has
 * passed clears the count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "platform/ads/WatchedAdsTrackService.h"
#include "support/DebugSwitches.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietRewarded.h"
#include "tests/platform/ads/FakeVantrelFacade.h"

namespace game::testing {
namespace {

engine::DateTime At(int day, int hour, int minute = 0) {
    // Dereferenced without a check, so only real dates may be passed. Everything stays within one
    // month, and the tests differ by day, hour and minute.
    return *engine::DateTime::FromParts(2026, 3, day, hour, minute);
}

// Keeps the address of the tracker it is given, so a test can tell whether and with what the
// hand-over happened.
struct HandOverRewarded : test_support::QuietRewarded {
    void InjectWatchAdServiceLate(IWatchedAdsTrackService& tracker) override {
        handedOver = &tracker;
    }
    IWatchedAdsTrackService* handedOver = nullptr;
};

class WatchedAdsTest : public ::testing::Test {
protected:
    WatchedAdsTest() { clock.now = At(10, 9); }
    // One test disposes the tracker itself, so Dispose has to bear a second call.
    ~WatchedAdsTest() override { tracker.Dispose(); }

    GameSaveDataV2& Save() { return *saves.LoadData<GameSaveDataV2>(); }
    void Counted(const std::string& identifier, int count, engine::DateTime last) {
        // Appends without looking for an existing entry. A second call with the same name would
        // add a duplicate that Entry never reaches, since it returns the first match.
        Save().watchedAdsData.push_back({identifier, count, last.ToUnixSeconds()});
    }
    const WatchedAdsData& Entry(const std::string& identifier) {
        for (const WatchedAdsData& entry : Save().watchedAdsData) {
            if (entry.identifier == identifier) {
                return entry;
            }
        }
        // Throwing fails the test with the missing name. The returned reference points into the
        // saved list, so it should not be kept across calls that add or clear entries.
        throw std::logic_error("no entry " + identifier);
    }

    test_support::FakeTimeService clock;
    test_support::FakeSaveDataService saves;
    HandOverRewarded rewarded;
    FakeVantrelFacade vantrel;
    // Declared last because it is built from the four fakes above; members are destroyed in
    // reverse order, so it also goes before them.
    WatchedAdsTrackService tracker{rewarded, saves, clock, vantrel};
};

// What remains is the limit minus the count, unless a reset hour lies between the last ad and now.
// With hours 0 and 12, two ads by 10:30 leave 1 at 11:59 but all 3 at 12:00. Five ads against a
// limit of 3 give -2, not 0, and a limit of -1 answers 1 whatever the count.
TEST_F(WatchedAdsTest, RemainingAdsFollowTheLimitAndTheResetHours) {
    const struct Case {
        const char* name;
        int limit;
        std::vector<int> hours;
        int counted;
        engine::DateTime last;
        engine::DateTime now;
        int remaining;
        int countAfter;
        // After a reset the stored time is one minute past now: a reset at 12:00 leaves 12:01.
        std::optional<engine::DateTime> lastAfter;  // none: unchanged
    } cases[] = {
        {"unlimited", -1, {-1}, 5, At(10, 8), At(10, 9), 1, 5, {}},
        {"before noon", 3, {0, 12}, 2, At(10, 10, 30), At(10, 11, 59), 1, 2, {}},
        {"at noon", 3, {0, 12}, 2, At(10, 10, 30), At(10, 12), 3, 0, At(10, 12, 1)},
        {"over the limit", 3, {0, 12}, 5, At(10, 12, 30), At(10, 13), -2, 5, {}},
        {"never resets", 3, {-1}, 3, At(1, 8), At(30, 8), 0, 3, {}},
        {"gas mask before midnight", 1, {0}, 1, At(10, 20), At(10, 23, 59), 0, 1, {}},
        {"gas mask at midnight", 1, {0}, 1, At(10, 20), At(11, 0), 1, 0, At(11, 0, 1)},
        {"unordered hours", 2, {12, 0}, 1, At(10, 5), At(10, 12), 2, 0, At(10, 12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one save and one placement name, so an entry left over would be found in
        // place of the new one.
        Save().watchedAdsData.clear();
        Counted("placement", c.counted, c.last);
        clock.now = c.now;
        EXPECT_EQ(tracker.GetRemainingAds({"placement", c.limit, c.hours}), c.remaining);
        EXPECT_EQ(Entry("placement").watchedAds, c.countAfter);
        EXPECT_EQ(Entry("placement").lastWatchedTime, c.lastAfter.value_or(c.last).ToUnixSeconds());
    }
}

// The hour must be strictly later than the last ad: 12:00 with hours 0 and 12 gives the next
// midnight, not 12:00 again. The order of the list does not matter. For -1 the answer ignores the
// last ad and is one hour after the fixture's clock, 10:00 here.
TEST_F(WatchedAdsTest, TheNextResetIsTheFirstLaterHourOfTheListElseMidnight) {
    const struct Case {
        const char* name;
        std::vector<int> hours;
        engine::DateTime last;
        engine::DateTime next;
    } cases[] = {
        {"noon next", {0, 12}, At(10, 10, 30), At(10, 12)},
        {"after noon", {0, 12}, At(10, 13), At(11, 0)},
        {"unordered before noon", {12, 0}, At(10, 5), At(10, 12)},
        {"unordered after noon", {12, 0}, At(10, 13), At(11, 0)},
        {"on the hour", {0, 12}, At(10, 12), At(11, 0)},
        {"never", {-1}, At(1, 0), At(10, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tracker.GetNextAdResetTime(c.last.ToUnixSeconds(), c.hours), c.next);
    }
}

TEST_F(WatchedAdsTest, AnUnknownPlacementHasItsWholeAllowanceAndNoTimeLeft) {
    Counted("other", 3, At(10, 8));
    EXPECT_EQ(tracker.GetRemainingAds({"unknown", 4, {0}}), 4);
    EXPECT_EQ(tracker.GetTimeLeftToResetAd("unknown", {0}), engine::TimeSpan::Zero());
    // Asking about an unknown placement must not add an entry for it.
    EXPECT_EQ(Save().watchedAdsData.size(), 1U);
}

TEST_F(WatchedAdsTest, ResetHoursOutsideTheDayAreIgnoredAndLoggedOnce) {
    engine::LogCapture log;
    Counted("placement", 2, At(10, 10, 30));
    clock.now = At(10, 12);
    // The 25 is dropped but the 12 still works: the last ad at 10:30 lies before noon, so the
    // count is cleared and all 3 are back.
    EXPECT_EQ(tracker.GetRemainingAds({"placement", 3, {25, 12}}), 3);
    EXPECT_EQ(tracker.GetRemainingAds({"placement", 3, {25, 12}}), 3);
    // Two queries with the same list, one log line.
    EXPECT_EQ(log.Count("reset hours outside 0-23 are ignored in [25, 12]"), 1);
}

TEST_F(WatchedAdsTest, EachGrantOfTheRewardedServiceIsCountedPerPlacement) {
    std::vector<std::string> watched;
    const engine::ScopedSubscription seen(tracker.OnAdWatched(),
                                          [&](const std::string& id) { watched.push_back(id); });
    rewarded.given.Raise("triple_damage_reward");
    // The later grant has to move the stored time as well as the count.
    clock.now = At(10, 9, 5);
    rewarded.given.Raise("triple_damage_reward");
    rewarded.given.Raise("AD_REWARDED_RESOURCE_PILE");
    EXPECT_EQ(tracker.GetTotalTripleDamageWatchedAds(), 2);
    EXPECT_EQ(tracker.GetTotalWatchedAds(), 3);
    EXPECT_EQ(Entry("triple_damage_reward").lastWatchedTime, At(10, 9, 5).ToUnixSeconds());
    EXPECT_EQ(watched, (std::vector<std::string>{"triple_damage_reward", "triple_damage_reward",
                                                 "AD_REWARDED_RESOURCE_PILE"}));
    // Reads the stored document, not the record in memory, so it shows that the counts were really
    // saved. The fragments depend on field order and on there being no spaces.
    const std::string stored = saves.documents.at(GameSaveDataV2::Type().Key());
    EXPECT_NE(stored.find(R"("identifier":"triple_damage_reward","watchedAds":2)"),
              std::string::npos)
        << stored;
    EXPECT_NE(stored.find(R"("totalWatchedAds":3)"), std::string::npos) << stored;

    // The signal still fires afterwards, but the total must stay at 3.
    tracker.Dispose();
    rewarded.given.Raise("triple_damage_reward");
    EXPECT_EQ(tracker.GetTotalWatchedAds(), 3) << "disposed: no longer counting";
}

TEST_F(WatchedAdsTest, TheTimeLeftQueryResetsAPassedCountAndSaysSo) {
    Counted("placement", 2, At(10, 10, 30));
    std::vector<std::string> raised;
    const engine::ScopedSubscription reset(tracker.OnTimeReset(),
                                           [&] { raised.push_back("reset"); });
    const engine::ScopedSubscription watched(
        tracker.OnAdWatched(), [&](const std::string& id) { raised.push_back("watched " + id); });
    clock.now = At(10, 11);
    // Before noon the query only reads: one hour left, no signal, count unchanged.
    EXPECT_EQ(tracker.GetTimeLeftToResetAd("placement", {0, 12}), engine::TimeSpan::FromHours(1));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Entry("placement").watchedAds, 2);

    clock.now = At(10, 12, 30);
    // The answer is the distance to the noon that has just passed, hence negative, although the
    // same call has already cleared the count.
    EXPECT_EQ(tracker.GetTimeLeftToResetAd("placement", {0, 12}),
              engine::TimeSpan::FromMinutes(-30));
    // The reset signal comes first, then the watched signal with the placement, though no ad was
    // watched.
    EXPECT_EQ(raised, (std::vector<std::string>{"reset", "watched placement"}));
    EXPECT_EQ(Entry("placement").watchedAds, 0);
    EXPECT_EQ(Entry("placement").lastWatchedTime, At(10, 12, 31).ToUnixSeconds());
    // Without reset hours the answer is a fixed hour from now, not zero.
    EXPECT_EQ(tracker.GetTimeLeftToResetAd("placement", {-1}), engine::TimeSpan::FromHours(1));
}

TEST_F(WatchedAdsTest, ResettingListedPlacementsKeepsTheirTimesAndRaisesNothing) {
    Counted("resource_a", 2, At(10, 8));
    Counted("resource_b", 1, At(10, 7));
    Counted("time", 3, At(10, 6));
    int raised = 0;
    const engine::ScopedSubscription watched(tracker.OnAdWatched(),
                                             [&](const std::string&) { ++raised; });
    // A name without an entry is skipped, not added, as the size check at the end shows. The next
    // call uses the form that takes a single name.
    tracker.ResetWatchedAds(std::vector<std::string>{"resource_a", "time", "absent"});
    tracker.ResetWatchedAds(std::string("resource_b"));
    for (const char* id : {"resource_a", "resource_b", "time"}) {
        EXPECT_EQ(Entry(id).watchedAds, 0) << id;
    }
    EXPECT_EQ(Entry("time").lastWatchedTime, At(10, 6).ToUnixSeconds());
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Save().watchedAdsData.size(), 3U);
}

TEST_F(WatchedAdsTest, AnInterstitialCountsWhenItClosesAndUnderNoAdsAtOnce) {
    int watched = 0;
    const engine::ScopedSubscription seen(tracker.OnInterstitialWatched(), [&] { ++watched; });
    tracker.ShowInterstitial("int_level");
    EXPECT_TRUE(tracker.ShowingAd());
    EXPECT_EQ(watched, 0);
    // The test plays the facade's part here and ends the ad; until then nothing may be counted.
    vantrel.interstitialClosed();
    EXPECT_FALSE(tracker.ShowingAd());
    EXPECT_EQ(Save().totalWatchedInterstitials, 1);

    vantrel.noAds = true;
    // The fake now calls back inside the show, so the tracker is already finished when this
    // returns. The interstitial counts all the same.
    tracker.ShowInterstitial("int_level");
    EXPECT_FALSE(tracker.ShowingAd());
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(Save().totalWatchedInterstitials, 2);
}

TEST_F(WatchedAdsTest, ARewardedShowPassesItsResultOnceAndAFailedCallFinishesWithFalse) {
    std::vector<bool> results;
    tracker.ShowRewarded("AD_REWARDED_DOUBLE_DAMAGE", [&](bool r) { results.push_back(r); });
    EXPECT_TRUE(tracker.ShowingAd());
    vantrel.rewardedDone(true);
    // A repeated end from the facade must not pay twice.
    vantrel.rewardedDone(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(tracker.ShowingAd());
    EXPECT_EQ(tracker.GetTotalWatchedAds(), 0) << "the rewarded service's grant counts, not this";

    engine::LogCapture log;
    // The fake throws before it takes the callback, so nobody else could finish this show: the
    // tracker itself has to log the error and answer false.
    vantrel.throwOnShow = true;
    tracker.ShowRewarded("AD_REWARDED_DOUBLE_DAMAGE", [&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(tracker.ShowingAd());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the ad module failed"));

    tracker.ShowInterstitial("int_level");
    // throwOnShow is still set. An interstitial that failed to show is finished and counted like a
    // closed one, so that the caller is not left waiting.
    EXPECT_EQ(Save().totalWatchedInterstitials, 1);
    EXPECT_FALSE(tracker.ShowingAd());
}

// Only tools builds have a panel whose switches count.
#if ASHCAMP_DEBUG_TOOLS
TEST_F(WatchedAdsTest, TheDebugPanelsFreeRewardsPayWithoutAnAd) {
    // The stored switch alone is no panel: an edited record pays nothing.
    saves.LoadData<DebugSaveData>()->freeRewards = true;
    std::vector<bool> unpaid;
    tracker.ShowRewarded("AD_REWARDED_DOUBLE_DAMAGE", [&](bool r) { unpaid.push_back(r); });
    // The request went to the facade, so the stored switch gave no free reward.
    EXPECT_EQ(vantrel.shown.size(), 1U);
    vantrel.shown.clear();

    test_support::DebugSwitches panel;
    panel->forceRewards = true;
    std::vector<bool> results;
    tracker.ShowRewarded("AD_REWARDED_DOUBLE_DAMAGE", [&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<bool>{true});
    // The reward came inside the call and no ad was asked for.
    EXPECT_TRUE(vantrel.shown.empty());
}
#endif

TEST_F(WatchedAdsTest, InitializingHandsTheTrackerToTheRewardedServiceOnce) {
    ASSERT_EQ(rewarded.handedOver, nullptr);
    // The task is started and not awaited, so the checks below need it to finish within this call.
    tracker.InitializeAsync().Forget();
    EXPECT_EQ(rewarded.handedOver, &tracker);
    EXPECT_TRUE(tracker.Initialized());
}

}  // namespace
}  // namespace game::testing
