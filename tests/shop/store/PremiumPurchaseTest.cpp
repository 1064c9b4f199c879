/*
 * Runs the purchase handlers of the premium products against the real premium facade, save service
 * and time service, with fakes for the store, clock, saves, rewards and SDK. A purchase here is a
 * handler's grant followed by the store's purchased event, which the facade turns into its own VIP
 * and no-ads events. The results are read from three sides: the saved shop record, the SDK fake
 * and the event counters. Other tests call the facade directly to check how VIP time adds up, when
 * the banner hides and what a start tells the SDK.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "liveops/premium/PremiumFacade.h"
#include "liveops/premium/PremiumSaveService.h"
#include "liveops/premium/PremiumTimeService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/store/handlers/PremiumPurchaseHandlers.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/RecordingRewards.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

using T = StoreProductTypeId;

// 30 * 86,400 seconds, and below it 7 * 86,400: the first VIP generation adds the longer span, the
// second the shorter.
constexpr std::int64_t kThirtyDays = 2'592'000;
constexpr std::int64_t kSevenDays = 604'800;

// The SDK's no-ads switch and banner as the premium state drives them.
class Sdk final : public IVantrelWrapper {
public:
    bool Initialized() const override { return true; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    // Leaves the banner alone, so a banner found hidden after a purchase proves that HideBanner
    // was called too. The count tells one call from several.
    void NoAds() override {
        noAds = true;
        ++noAdsCalls;
    }
    bool IsNoAds() const override { return noAds; }
    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }

    bool noAds = false;
    int noAdsCalls = 0;
    bool banner = true;
};

// The pending flag tells whether the grant in progress is being paid for; a test clears it to hand
// out the same product for free.
class PaidStore final : public test_support::FakeStore {
public:
    bool IsPurchasePending() const override { return pending; }
    bool pending = true;
};

class CountedRewards final : public test_support::RecordingRewards {
public:
    using RecordingRewards::GrantRewards;
    // Overriding one overload hides the base's others, hence the using declaration above. Packs
    // are only counted and the returned holders are empty.
    ItemHolders GrantRewards(const std::vector<RewardPack>& packs,
                             std::string_view source) override {
        packsGranted += static_cast<int>(packs.size());
        lastSource = std::string(source);
        return {};
    }
    int packsGranted = 0;
    std::string lastSource;
};

class PremiumPurchase : public ::testing::Test {
protected:
    // The facade listens to the store from its construction on: the grant tests hear these events
    // without calling InitializeAsync.
    PremiumPurchase() {
        vipPurchased.Subscribe([this] { ++vipEvents; });
        noAdsPurchased.Subscribe([this] { ++noAdsEvents; });
    }
    // Gives the live record, not a copy: tests write flags through it and the facade sees them.
    std::shared_ptr<ShopSaveData> Shop() { return saves.LoadData<ShopSaveData>(); }
    std::int64_t Now() { return clock.now.ToUnixSeconds(); }
    // The product's grant, then the purchaser's event, as the store runs them.
    void Buy(StoreProductTypeId product) {
        StoreProductConfig config;
        config.type = product;
        config.rewardPacks.resize(2);
        Handler(product)->HandlePurchase(config);
        store.OnPurchased().Raise(product);
    }
    // The first VIP generation shares one handler for purchase and extension, while the second has
    // one for each product. Whatever is not listed falls to the no-ads handler, so a new premium
    // product needs its own case here.
    std::unique_ptr<IStorePurchaseHandler> Handler(StoreProductTypeId product) {
        IConfigsService& remote = configs.service;
        switch (product) {
            case T::Vip:
            case T::Vip_Extend:
                return std::make_unique<VipPurchaseHandler>(facade, store, rewards, remote);
            case T::VipV2_Extend:
                return std::make_unique<VipV2PurchaseHandler>(facade, store, rewards, remote);
            case T::VipV2_NoAds:
                return std::make_unique<VipV2NoAdsPurchaseHandler>(facade, store, rewards, remote);
            default:
                return std::make_unique<NoAdsPurchaseHandler>(facade, store, rewards, remote);
        }
    }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService clock;
    PaidStore store;
    CountedRewards rewards;
    Sdk sdk;
    UIManagerProvider ui;
    // The declaration order matters: both services take references to the members above, the
    // facade takes the services, and the event references below need a built facade.
    PremiumSaveService premiumSaves{saves, sdk};
    PremiumTimeService time{saves, clock};
    PremiumFacade facade{saves, premiumSaves, sdk, store, clock, time, ui, configs.service};
    engine::Event<>& vipPurchased = facade.OnVipPurchased();
    engine::Event<>& noAdsPurchased = facade.OnNoAdsPurchased();
    int vipEvents = 0;
    int noAdsEvents = 0;
};

TEST_F(PremiumPurchase, AFreshSaveHasNeitherAndKeepsTheBanner) {
    EXPECT_FALSE(facade.IsVipActive());
    EXPECT_FALSE(facade.IsNoAdsActive());
    // Zero ticks stands for a window that was never started; one that has run out reads negative
    // instead.
    EXPECT_EQ(facade.Time().GetVipTimeLeft().Ticks(), 0);
    EXPECT_TRUE(facade.IsBannerEnabled());
    EXPECT_FALSE(facade.CanSkipTimeForFree());
    EXPECT_FALSE(facade.CanGetRewardForFree());
}

struct GrantCase {
    const char* name;
    StoreProductTypeId product;
    bool paid;
    std::int64_t vipSeconds;  // 0: no VIP window
    int vipEvents;
    int packs;
};

class PremiumGrants : public PremiumPurchase, public ::testing::WithParamInterface<GrantCase> {};

// Every premium product sets no ads and tells the SDK; VIP time and packs come only with a
// purchase being paid for.
TEST_P(PremiumGrants, SetNoAdsAndAddOnlyWhatAPaidProductCarries) {
    const GrantCase& c = GetParam();
    store.pending = c.paid;
    Buy(c.product);

    const std::shared_ptr<ShopSaveData> shop = Shop();
    EXPECT_TRUE(shop->noAdsPurchased);
    EXPECT_EQ(saves.documents.count(ShopSaveData::Type().Key()), 1U) << "the flag is saved";
    EXPECT_EQ(sdk.noAdsCalls, 1);
    EXPECT_FALSE(sdk.banner);
    // The clock stands still here, so the end can be compared to the second: a paid VipV2_NoAds
    // gives Now() + 604800, a free one leaves 0.
    EXPECT_EQ(shop->premiumNoAdsUnixEnd, c.vipSeconds == 0 ? 0 : Now() + c.vipSeconds);
    EXPECT_EQ(facade.IsVipActive(), c.vipSeconds > 0);
    EXPECT_EQ(noAdsEvents, 1);
    // A free VIP grant still raises the VIP event although it adds no time, so a listener cannot
    // take the event as proof of an active window.
    EXPECT_EQ(vipEvents, c.vipEvents);
    EXPECT_EQ(rewards.packsGranted, c.packs);
}

INSTANTIATE_TEST_SUITE_P(
    Products, PremiumGrants,
    ::testing::Values(GrantCase{"NoAds", T::NoAds, true, 0, 0, 2},
                      GrantCase{"Vip", T::Vip, true, kThirtyDays, 1, 2},
                      GrantCase{"VipExtend", T::Vip_Extend, true, kThirtyDays, 1, 2},
                      GrantCase{"VipV2Extend", T::VipV2_Extend, true, kSevenDays, 1, 2},
                      GrantCase{"VipV2NoAds", T::VipV2_NoAds, true, kSevenDays, 1, 2},
                      GrantCase{"FreeVip", T::Vip, false, 0, 1, 0},
                      GrantCase{"FreeVipV2", T::VipV2_NoAds, false, 0, 1, 0},
                      GrantCase{"FreeNoAds", T::NoAds, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PremiumPurchase, VipAddedWhileRunningMovesTheEndByExactlyTheSecondsAndAfterExpiryStartsNow) {
    facade.AddVipTime(100);
    const std::int64_t firstEnd = Shop()->premiumNoAdsUnixEnd;
    EXPECT_EQ(firstEnd, Now() + 100);
    // With T as the start, the first end is T+100. Adding 100 at T+40 must give T+200, not T+140,
    // so time already held is not lost.
    clock.now = clock.now.AddSeconds(40);
    facade.AddVipTime(100);
    EXPECT_EQ(Shop()->premiumNoAdsUnixEnd, firstEnd + 100) << "extended from the running end";

    // This is T+600, 400 seconds past the end at T+200. Adding 100 must now give T+700; counting
    // on from the old end would give T+300, already in the past.
    clock.now = engine::DateTime::FromUnixSeconds(firstEnd + 500);
    EXPECT_FALSE(facade.IsVipActive());
    EXPECT_LT(facade.Time().GetVipTimeLeft().TotalSeconds(), 0.0) << "run out reads negative";
    facade.AddVipTime(100);
    EXPECT_EQ(Shop()->premiumNoAdsUnixEnd, Now() + 100) << "a run-out window starts again";
}

TEST_F(PremiumPurchase, TheSecondVipGenerationSkipsTimersButGivesNoRewardsForFree) {
    facade.AddVipTime(600);
    EXPECT_TRUE(facade.CanGetRewardForFree());
    // Switched on after the facade was built and the VIP time added, so the flag has to be read
    // when the question is asked.
    configs.service.RemoteGameConfig().enableVipV2 = true;
    EXPECT_TRUE(facade.CanSkipTimeForFree());
    EXPECT_FALSE(facade.CanGetRewardForFree());
}

struct BannerCase {
    bool sdkNoAds;
    bool recordNoAds;
    bool bannerEnabled;
};

class PremiumBanner : public PremiumPurchase, public ::testing::WithParamInterface<BannerCase> {};

// The banner goes only once the record and the SDK agree.
TEST_P(PremiumBanner, IsHiddenOnlyWhenTheSdkAndTheRecordBothSayNoAds) {
    // The fields are set directly instead of through a purchase, because the states in which the
    // SDK and the record disagree are needed too.
    sdk.noAds = GetParam().sdkNoAds;
    Shop()->noAdsPurchased = GetParam().recordNoAds;
    EXPECT_EQ(facade.IsBannerEnabled(), GetParam().bannerEnabled);
    facade.RefreshBanner();
    EXPECT_EQ(sdk.banner, GetParam().bannerEnabled);
}

INSTANTIATE_TEST_SUITE_P(States, PremiumBanner,
                         ::testing::Values(BannerCase{false, false, true},
                                           BannerCase{true, false, true},
                                           BannerCase{false, true, true},
                                           BannerCase{true, true, false}));

TEST_F(PremiumPurchase, OtherProductsRaiseNeitherEventAndTheStartTellsTheSdkTheSavedState) {
    store.OnPurchased().Raise(T::TripleDamage);
    store.OnPurchased().Raise(T::Gems_01);
    EXPECT_EQ(vipEvents + noAdsEvents, 0);

    ASSERT_TRUE(facade.InitializeAsync().IsDone());
    EXPECT_EQ(sdk.noAdsCalls, 0) << "nothing saved, nothing told";
    // The second start finds the flag in the record and must pass it on to the SDK; with both
    // sides then set, the banner goes.
    Shop()->noAdsPurchased = true;
    ASSERT_TRUE(facade.InitializeAsync().IsDone());
    EXPECT_EQ(sdk.noAdsCalls, 1);
    EXPECT_FALSE(facade.IsBannerEnabled());

    facade.Dispose();
    // The test's own subscription to the facade is still there, so a count of 0 shows that the
    // facade no longer passes on store events.
    store.OnPurchased().Raise(T::Vip);
    EXPECT_EQ(vipEvents, 0) << "no longer listening";
}

}  // namespace
}  // namespace game
