/*
 * Checks the button that offers a damage boost: when it appears, whether the boost is free or paid
 * for by an advertisement, and what a click leaves behind. Make wires a widget to the fakes, Wait
 * lets its delayed check come due, and ActivateClicked stands for the player's tap. The free
 * offers already used are remembered in the shop save, so a test can start from either state by
 * setting a flag there. Boosts, advertisement requests and reported payment sources are then read
 * from the fakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/tool/IncreaseToolDamageWidget.h"
#include "persistence/records/ShopSaveData.h"
#include "support/DebugSwitches.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/ManualBoosts.h"
#include "support/PremiumReads.h"
#include "tests/hub/tool/ToolRig.h"
#include "ui/core/Button.h"

namespace tool_test {
namespace {

// Advertisements ready or not; a request answers `answer` and runs the reward on Success.
class Ads : public IRewardedService {
public:
    RewardedResult TryGetRewardForGems(std::string_view, int, std::string_view, Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForSkippingWithTickets(std::string_view, int, std::string_view,
                                                      Reward) override {
        return RewardedResult::CanNotAfford;
    }
    RewardedResult TryGetRewardForWatchingAd(const std::string& key, Reward reward,
                                             const RewardAdData& adData) override {
        // Recorded before the answer is looked at, so failed requests count as well.
        requests.push_back(key + " " + adData.identifier);
        // The reward runs inside the call, before it returns, so a boost is already visible right
        // after the click. An empty callback is skipped.
        if (answer == RewardedResult::Success && reward) {
            reward();
        }
        return answer;
    }
    RewardedResult TrySkipForWatchingAd(const std::string&, Reward, const RewardAdData&) override {
        return RewardedResult::AdNotAvailable;
    }
    bool RewardedAdAvailable(const std::string& key) override {
        // Ready for the widget's own key alone, so a check made with another key would bring no
        // button.
        return ready && key == IncreaseToolDamageWidget::AD_KEY;
    }
    int GetGemsCostForSkip(int) override { return 0; }
    int GetResourceAmountForSpecificGemCost(const ResourceBaseConfig&, int) override { return 0; }
    void InjectWatchAdServiceLate(IWatchedAdsTrackService&) override {}
    engine::Event<const std::string&>& OnRewardedGive() override { return given; }

    bool ready = true;
    RewardedResult answer = RewardedResult::Success;
    std::vector<std::string> requests;
    engine::Event<const std::string&> given;
};

class Premium : public test_support::PremiumReads {
public:
    void RefreshBanner() override {}
    // One flag drives all three answers, so a premium player is VIP, gets rewards free and skips
    // time free together.
    bool IsVipActive() override { return vip; }
    bool CanGetRewardForFree() override { return vip; }
    bool CanSkipTimeForFree() override { return vip; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    bool vip = false;
    engine::Event<> vipPurchased;
};

class PaidBy : public ToolAnalytics {
public:
    // Keeps the sources in the order they were sent, one for each report, which lets a test
    // compare the whole history at once.
    void SendToolDamageIncreased(ResourceType source) override { sources.push_back(source); }
    std::vector<ResourceType> sources;
};

class IncreaseToolDamageTest : public ToolRig {
protected:
    // Six entries give levels up to 5, and level 3 just meets the remote minimum, so the tool's
    // strength does not hold the button back by default. The level has to be saved before Init,
    // which reads it.
    void SetUp() override {
        Levels(6);
        SaveLevel(3);
        Init();
    }
    // The button, label and image are assigned and ConstructBoost has supplied the services before
    // Init runs. A further call adds a widget beside the earlier ones; all of them share the same
    // fakes, so changing a fake can affect each.
    IncreaseToolDamageWidget* Make() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Boost");
        auto* widget = rect.gameObject()->AddComponent<IncreaseToolDamageWidget>();
        engine::RectTransform& buttonRect = scene.AddRect("Activate", &rect);
        widget->activateButton = buttonRect.gameObject()->AddComponent<Button>();
        widget->freeLabelText = scene.AddRect("Free", &buttonRect).gameObject();
        widget->crownImage =
            scene.AddRect("Crown", &buttonRect).gameObject()->AddComponent<engine::Image>();
        widget->ConstructBoost(ads, boosts, service, configs, saves, scenes, maps, time, paidBy,
                               store, premium);
        widget->Init(nullptr, ui);
        return widget;
    }
    static bool Offered(const IncreaseToolDamageWidget& widget) {
        // Looks at the whole chain of parents, so a button under a switched-off widget does not
        // count as offered. FreeShown reads the label's own switch, whatever the state of the
        // button above it.
        return widget.activateButton->gameObject()->ActiveInHierarchy();
    }
    static bool FreeShown(const IncreaseToolDamageWidget& widget) {
        return widget.freeLabelText->ActiveSelf();
    }
    // The check comes after the remote interval of real time (40 s by default).
    void Wait(float seconds = 41.0F) { scene.Run(seconds, 0.5F); }
    ShopSaveData& Shop() { return *saves.LoadData<ShopSaveData>(); }

    Ads ads;
    test_support::ManualBoosts boosts;
    MapTypeProvider maps;
    test_support::FakeTimeService time;
    PaidBy paidBy;
    test_support::FakeStore store;
    Premium premium;
};

// 39 s are short of the 40 s interval and 2 s more pass it.
TEST_F(IncreaseToolDamageTest, TheButtonComesAfterTheIntervalOnceTheToolIsStrongEnough) {
    IncreaseToolDamageWidget* strong = Make();
    Wait(39.0F);
    EXPECT_FALSE(Offered(*strong));
    Wait(2.0F);
    EXPECT_TRUE(Offered(*strong)) << "40 s of real time";

    SaveLevel(2);
    IncreaseToolDamageWidget* weak = Make();
    Wait();
    EXPECT_FALSE(Offered(*weak)) << "level 2 is below the remote 3";
    // Reaching level 3 is not expected to show the button by itself, hence another full wait for
    // the next check.
    service.UpgradeToLevel(3);
    Wait();
    EXPECT_TRUE(Offered(*weak)) << "at the next check";
}

// The three obstacles differ in what follows. Without an advertisement the widget goes on
// checking, a running boost leads to a new check once it ends, and a check made offline is the
// last one.
TEST_F(IncreaseToolDamageTest, NoButtonWithoutAnAdOfflineOrWhileABoostRuns) {
    ads.ready = false;
    IncreaseToolDamageWidget* noAd = Make();
    Wait();
    EXPECT_FALSE(Offered(*noAd));
    ads.ready = true;
    Wait();
    EXPECT_TRUE(Offered(*noAd)) << "it kept checking";

    boosts.EnableTripleDamage(-1.0F, "hub");
    IncreaseToolDamageWidget* boosted = Make();
    Wait();
    EXPECT_FALSE(Offered(*boosted));
    boosts.SetDamageBoost(false);
    Wait();
    EXPECT_TRUE(Offered(*boosted)) << "the boost's end schedules a check";

    time.hasConnection = false;
    IncreaseToolDamageWidget* offline = Make();
    Wait();
    // The connection is back before the second wait, so the button can stay hidden only because no
    // further check was scheduled.
    time.hasConnection = true;
    Wait();
    EXPECT_FALSE(Offered(*offline)) << "an offline check schedules no other";
}

// Free the first time in the camp and in an expedition, then by advertisement; a premium
// player always free, taking the place's flag too; elsewhere never free.
TEST_F(IncreaseToolDamageTest, TheFreeOfferIsUsedOncePerPlaceThenAnAdvertisementPays) {
    IncreaseToolDamageWidget* widget = Make();
    Wait();
    ASSERT_TRUE(FreeShown(*widget));
    widget->ActivateClicked();
    EXPECT_TRUE(Shop().hubTripleDamageOffer.freeTripleDamageTriggered);
    EXPECT_EQ(boosts.lastBoostName, "hub");
    EXPECT_FALSE(Offered(*widget));
    EXPECT_TRUE(ads.requests.empty());

    // The boost has to end before the button can return; by then the camp's free offer is used, so
    // the next click asks for an advertisement.
    boosts.SetDamageBoost(false);
    Wait();
    EXPECT_FALSE(FreeShown(*widget));
    widget->ActivateClicked();
    EXPECT_EQ(ads.requests,
              (std::vector<std::string>{"AD_REWARDED_DOUBLE_DAMAGE triple_damage_reward"}));
    EXPECT_TRUE(boosts.DamageBoostCountdown().has_value());

    // The widget is not made again: it has to read the current map when asked, and the expedition
    // has a free offer apart from the camp's.
    maps.SetMapType(MapType::Expedition);
    EXPECT_TRUE(widget->IsFreeOffer());
    // Calls the handler directly while the boost from the advertisement still runs, without
    // waiting for the button.
    widget->ActivateClicked();
    EXPECT_TRUE(Shop().expeditionTripleDamageOffer.freeTripleDamageTriggered);
    EXPECT_EQ(boosts.lastBoostName, "expedition");
    EXPECT_EQ(paidBy.sources, (std::vector<ResourceType>{ResourceType::Free, ResourceType::AD,
                                                         ResourceType::Free}));

    maps.SetMapType(MapType::AirportHub);
    EXPECT_FALSE(widget->IsFreeOffer()) << "no free offer in another hub";
    premium.vip = true;
    EXPECT_TRUE(widget->IsFreeOffer());
    maps.SetMapType(MapType::CampHub);
    // Cleared first, so that the flag found afterwards must come from the premium click.
    Shop().hubTripleDamageOffer.freeTripleDamageTriggered = false;
    widget->ActivateClicked();
    EXPECT_TRUE(Shop().hubTripleDamageOffer.freeTripleDamageTriggered) << "premium uses it too";
}

// One flag serves all places here. The offer opens with the first expedition, stays open back in
// the camp, and a single free activation there closes it for the expedition too.
TEST_F(IncreaseToolDamageTest, TheOldSchemeFreesOnlyAfterAnExpeditionAndOnlyOnce) {
    configs.RemoteGameConfig().advertismentBalance.enableOldTripleDamageOffer = true;
    IncreaseToolDamageWidget* widget = Make();
    EXPECT_FALSE(widget->IsFreeOffer()) << "never in an expedition yet";
    maps.SetMapType(MapType::Expedition);
    EXPECT_TRUE(widget->IsFreeOffer());
    EXPECT_TRUE(Shop().tripleDamageStarted);
    maps.SetMapType(MapType::CampHub);
    EXPECT_TRUE(widget->IsFreeOffer());
    widget->ActivateClicked();
    maps.SetMapType(MapType::Expedition);
    EXPECT_FALSE(widget->IsFreeOffer()) << "one free activation anywhere";
}

TEST_F(IncreaseToolDamageTest, AFailedAdvertisementGivesNoBoostAndSendsNothing) {
    // With the free offer already used, the clicks have to go through an advertisement.
    Shop().hubTripleDamageOffer.freeTripleDamageTriggered = true;
    IncreaseToolDamageWidget* widget = Make();
    Wait();
    for (const RewardedResult answer :
         {RewardedResult::AdNotAvailable, RewardedResult::CanNotAfford}) {
        ads.answer = answer;
        widget->ActivateClicked();
        EXPECT_FALSE(boosts.DamageBoostCountdown().has_value());
        // The button stays after a failure, so the player can try again.
        EXPECT_TRUE(Offered(*widget));
    }
    ads.ready = false;
    widget->ActivateClicked();
    // Both requests come from the loop; the click made with no advertisement ready adds none.
    EXPECT_EQ(ads.requests.size(), 2U) << "no request without a ready advertisement";
    EXPECT_TRUE(paidBy.sources.empty());
}

#if ASHCAMP_DEBUG_TOOLS
// With the debug panel forcing rewards the button shows without an ad and activates at once,
// asking for no ad and sending nothing.
TEST_F(IncreaseToolDamageTest, ForcedRewardsOfferAndActivateWithoutAnAd) {
    // With the free offer used and no advertisement ready, forceRewards is the one thing left that
    // can bring the button.
    Shop().hubTripleDamageOffer.freeTripleDamageTriggered = true;
    ads.ready = false;
    test_support::DebugSwitches panel;
    panel->forceRewards = true;
    IncreaseToolDamageWidget* widget = Make();
    Wait();
    ASSERT_TRUE(Offered(*widget));
    widget->ActivateClicked();
    EXPECT_TRUE(boosts.DamageBoostCountdown().has_value());
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_TRUE(paidBy.sources.empty());
}
#endif

TEST_F(IncreaseToolDamageTest, TheEndlessBoostHidesTheButtonForGood) {
    IncreaseToolDamageWidget* widget = Make();
    Wait();
    ASSERT_TRUE(Offered(*widget));
    // The purchase is in the save before the store's event is raised, so a widget that reads the
    // save on that event finds it.
    Shop().tripleDamagePurchased = true;
    store.purchased.Raise(StoreProductTypeId::TripleDamage);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());

    // A widget made after the purchase gets no event and has to hide itself from the save alone.
    IncreaseToolDamageWidget* owned = Make();
    EXPECT_FALSE(owned->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace tool_test
