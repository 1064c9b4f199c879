/*
 * Exercises the ways a player can pay for a skip or a reward: gems, tickets, a watched ad or a
 * premium right. The service under test works on a stock inventory and loaded configs, while
 * doubles stand in for premium state, the ad SDK and the ad tracker. Two records show the outcome:
 * rewards counts how often the reward callback ran, and given lists the ad ids announced by
 * OnRewardedGive. They can differ, since an ad is announced when it is accepted but pays only once
 * it has been watched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "economy/rewarded/RewardedSkipService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "persistence/records/Resource.h"
#include "support/DebugSwitches.h"
#include "support/PremiumReads.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/AdDoubles.h"
#include "tests/economy/loot/LootFixture.h"

namespace game {
namespace {

// Premium state that a test switches by hand. All three flags start off, so a test gets no premium
// treatment unless it asks for it, and each flag can be tried without the others.
class Premium final : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    bool IsVipActive() override { return vip; }
    bool CanGetRewardForFree() override { return freeRewards; }
    bool CanSkipTimeForFree() override { return freeSkips; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    bool vip = false;
    bool freeRewards = false;
    bool freeSkips = false;
};

class RewardedSkipServiceTest : public ::testing::Test {
protected:
    RewardedSkipServiceTest() {
        configs.service.Load();
        given_ = engine::ScopedSubscription(service.OnRewardedGive(),
                                            [this](const std::string& id) { given.push_back(id); });
    }
    // Brings the stock to exactly the given amount by adding the difference, whatever was held
    // before: with 3 held, a request for 10 adds 7. The returned reference lets a test read the
    // balance after later payments.
    Resource& Stock(const std::string& key, int amount) {
        Resource& resource = *inventory.GetResource(key);
        resource.Add(amount - resource.Amount(), "test");
        return resource;
    }
    // The callback captures the fixture, so it must not outlive the test. Each run raises rewards
    // by one.
    IRewardedService::Reward Count() {
        return [this] { ++rewards; };
    }

    config_test::ServiceRig configs;
    loot_test::StockInventory inventory;
    Premium premium;
    ad_test::Sdk sdk;
    ad_test::Tracker tracker;
    // Built without the tracker, which has to be handed over later with InjectWatchAdServiceLate
    // before an ad can be shown.
    RewardedSkipService service{inventory, configs.service, premium, sdk};
    // This id is what OnRewardedGive reports. The tests pass a different key, AD_KEY, to the
    // calls, so a mix-up between the two would show.
    RewardAdData ad{"AD_TEST", 3, {24}};
    std::vector<std::string> given;
    int rewards = 0;

private:
    // Declared last and so destroyed first, which ends the subscription while the service and the
    // given list still exist.
    engine::ScopedSubscription given_;
};

// Whole minutes are multiplied by the minute cost and a started minute adds a flat 1 gem, not a
// full minute's cost. At cost 3, 150 seconds are two minutes and a rest: 2 * 3 + 1 = 7. Negative
// time costs nothing.
TEST_F(RewardedSkipServiceTest, SkipCostsTheMinuteCostPerWholeMinuteAndOneGemForAPartMinute) {
    struct Case {
        int minuteCost;
        int seconds;
        int gems;
    };
    const std::vector<Case> cases = {
        {1, 0, 0},  {1, 1, 1},    {1, 60, 1},  {1, 61, 2},  {1, 3599, 60},
        {5, 61, 6}, {5, 120, 10}, {3, 150, 7}, {1, -30, 0},
    };
    for (const Case& c : cases) {
        // Changed for each case after the service was built, so the cost has to be read at the
        // time of the call.
        configs.service.RemoteGameConfig().oneSkippedMinuteCostInGems = c.minuteCost;
        EXPECT_EQ(service.GetGemsCostForSkip(c.seconds), c.gems)
            << c.seconds << " s at " << c.minuteCost;
    }
}

TEST_F(RewardedSkipServiceTest, GemCostBuysTheResourceAtItsPriceRoundedUp) {
    auto& prices = configs.service.GetResourcePrices();
    prices.clear();
    prices.emplace_back("Wood", 3.0F, 0);
    prices.emplace_back("Metal", 0.0F, 0);
    ResourceConfig wood;
    wood.key = "Wood";
    ResourceConfig metal;
    metal.key = "Metal";
    ResourceConfig unpriced;
    unpriced.key = "Glass";
    // 50 / 3.0 is 16.67, rounded up to 17.
    EXPECT_EQ(service.GetResourceAmountForSpecificGemCost(wood, 50), 17);
    // Glass has no entry in the table, so the default price applies: 20 / 500 is 0.04, rounded up
    // to 1.
    EXPECT_EQ(service.GetResourceAmountForSpecificGemCost(unpriced, 20), 1) << "default 500";
    // A listed price of 0 is treated like a missing one: 1000 / 500 gives 2.
    EXPECT_EQ(service.GetResourceAmountForSpecificGemCost(metal, 1000), 2) << "0 takes default";
    EXPECT_EQ(service.GetResourceAmountForSpecificGemCost(wood, -5), 0);
    configs.service.RemoteGameConfig().resourcesBalance.getResourceForGemsDefaultCost = 0.0F;
    // With the default also at 0 there is no price left to divide by, and the result is 0.
    EXPECT_EQ(service.GetResourceAmountForSpecificGemCost(unpriced, 20), 0);
}

TEST_F(RewardedSkipServiceTest, GemsPayOnlyWhenTheyCoverTheCost) {
    Resource& gems = Stock("currency_gems", 10);
    struct Case {
        int cost;
        RewardedResult result;
        int left;
        int rewards;
    };
    // The cases share one balance and one counter, so their order matters: left and rewards are
    // running totals. A refusal changes neither, a negative cost is refused even though 10 gems
    // are held, and a cost of 0 succeeds with an empty balance.
    const std::vector<Case> cases = {
        {11, RewardedResult::CanNotAfford, 10, 0},
        {-1, RewardedResult::CanNotAfford, 10, 0},
        {10, RewardedResult::Success, 0, 1},
        {0, RewardedResult::Success, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(service.TryGetRewardForGems("key", c.cost, "skip", Count()), c.result) << c.cost;
        EXPECT_EQ(gems.Amount(), c.left);
        EXPECT_EQ(rewards, c.rewards);
    }
    // The reward callback may be null; the payment still succeeds.
    EXPECT_EQ(service.TryGetRewardForGems("key", 0, "skip", nullptr), RewardedResult::Success);
}

TEST_F(RewardedSkipServiceTest, TicketsPayAndSendTheirEvent) {
    Resource& tickets = Stock("SpeedupTicket", 2);
    EXPECT_EQ(service.TryGetRewardForSkippingWithTickets("skip_tickets", 3, "skip", Count()),
              RewardedResult::CanNotAfford);
    // The refused attempt must not send an event, otherwise the list compared below would hold
    // two.
    EXPECT_TRUE(sdk.events.empty());
    EXPECT_EQ(service.TryGetRewardForSkippingWithTickets("skip_tickets", 2, "skip", Count()),
              RewardedResult::Success);
    EXPECT_EQ(tickets.Amount(), 0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(sdk.events,
              std::vector<std::string>{R"(skip_tickets {"gameMode":"Story","message":""})"});
}

TEST_F(RewardedSkipServiceTest, WithoutAReadyAdOrATrackerEveryAdPathIsNotAvailable) {
    using Attempt = RewardedResult (RewardedSkipService::*)(
        const std::string&, IRewardedService::Reward, const RewardAdData&);
    // Member pointers run both ad methods through the same checks, since they share one signature.
    for (Attempt attempt : {&RewardedSkipService::TryGetRewardForWatchingAd,
                            &RewardedSkipService::TrySkipForWatchingAd}) {
        sdk.adReady = false;
        EXPECT_EQ((service.*attempt)("AD_KEY", Count(), ad), RewardedResult::AdNotAvailable);
        sdk.adReady = true;
        EXPECT_EQ((service.*attempt)("AD_KEY", Count(), ad), RewardedResult::AdNotAvailable)
            << "no tracker handed over";
    }
    EXPECT_EQ(rewards, 0);
    // A refused ad is not announced either, so it does not count as given.
    EXPECT_TRUE(given.empty());
}

TEST_F(RewardedSkipServiceTest, AFreePremiumRewardRunsAtOnceAndIsStillCounted) {
    premium.freeRewards = true;
    EXPECT_EQ(service.TryGetRewardForWatchingAd("AD_KEY", Count(), ad), RewardedResult::Success);
    EXPECT_EQ(rewards, 1);
    // Announced although no ad was shown, under the id from the ad data and not the key.
    EXPECT_EQ(given, std::vector<std::string>{"AD_TEST"});
    EXPECT_EQ(service.TrySkipForWatchingAd("AD_KEY", Count(), ad), RewardedResult::AdNotAvailable)
        << "skips have their own premium rule";
    premium.freeSkips = true;
    // A null callback is accepted on this path too.
    EXPECT_EQ(service.TrySkipForWatchingAd("AD_KEY", nullptr, ad), RewardedResult::Success);
}

#if ASHCAMP_DEBUG_TOOLS
// The debug panel's forced rewards pay both kinds at once, with no ad loaded, and count them.
TEST_F(RewardedSkipServiceTest, ForcedRewardsPayEveryAdAtOnceAndCountIt) {
    test_support::DebugSwitches panel;
    panel->forceRewards = true;
    EXPECT_TRUE(service.RewardedAdAvailable("AD_KEY"));
    EXPECT_EQ(service.TryGetRewardForWatchingAd("AD_KEY", Count(), ad), RewardedResult::Success);
    EXPECT_EQ(service.TrySkipForWatchingAd("AD_KEY", Count(), ad), RewardedResult::Success);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(given, (std::vector<std::string>{"AD_TEST", "AD_TEST"}));
    EXPECT_TRUE(tracker.shown.empty());
}
#endif

// Acceptance and payment are separate steps: the call passes the key to the tracker and announces
// the ad, but the callback waits for the tracker's answer.
TEST_F(RewardedSkipServiceTest, AnAcceptedAdIsCountedAtOnceAndRewardsOnlyWhenWatched) {
    sdk.adReady = true;
    service.InjectWatchAdServiceLate(tracker);
    EXPECT_EQ(service.TryGetRewardForWatchingAd("AD_KEY", Count(), ad), RewardedResult::Success);
    EXPECT_EQ(tracker.shown, std::vector<std::string>{"AD_KEY"});
    EXPECT_EQ(given, std::vector<std::string>{"AD_TEST"});
    EXPECT_EQ(rewards, 0);
    // The test answers in the tracker's place: false means the ad was not watched to the end, so
    // nothing is paid.
    tracker.pending(false);
    EXPECT_EQ(rewards, 0);
    // A new request is made so that the next answer belongs to a fresh attempt.
    EXPECT_EQ(service.TryGetRewardForWatchingAd("AD_KEY", Count(), ad), RewardedResult::Success);
    tracker.pending(true);
    EXPECT_EQ(rewards, 1);
}

// Only the VIP flag changes between the two checks, so it alone makes the ad available.
TEST_F(RewardedSkipServiceTest, AVipPlayerHasAnAdWithoutOneLoaded) {
    EXPECT_FALSE(service.RewardedAdAvailable("AD_KEY"));
    premium.vip = true;
    EXPECT_TRUE(service.RewardedAdAvailable("AD_KEY"));
}

}  // namespace
}  // namespace game
