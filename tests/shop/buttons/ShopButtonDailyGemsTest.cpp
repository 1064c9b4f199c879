/*
 * Walks the daily gem gift through a whole day of claims: one free, two by ad, with a timed wait
 * between the ads. The fixture builds the gift with its markers and texts, and gives it a free and
 * an ad claim that share one purchase id. Clicks go through the base fixture's shop, the test
 * answers the ads itself, and Later moves the clock past the wait. The single test depends on its
 * order, since the record grows with each claim.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shop/ui/daily/ShopButtonDailyGems.h"
#include "tests/shop/buttons/ShopButtonRig.h"

namespace game::shop_button_test {
namespace {

class DailyGemGift : public ShopButtonTest {
protected:
    DailyGemGift() : gift(MakeButton<ShopButtonDailyGems>("Gift")) {
        const auto marker = [this](const char* name) { return Child(*gift.gameObject(), name); };
        gift.freeObject = marker("Free");
        gift.rewardObject = marker("Ad");
        gift.notificationObject = marker("Dot");
        gift.checkmarkObject = marker("Check");
        gift.nextAdText = marker("NextAd")->AddComponent<engine::Text>();
        gift.rewardRemainderText = marker("Remainder")->AddComponent<engine::Text>();
        gift.overridePurchaseDialog = true;
        gift.SetPurchaseConfigs(Claim(PaymentTypeId::Free, ""),
                                Claim(PaymentTypeId::RewardAd, "AD_REWARDED_DAILY_GEMS"));
    }
    // Both claims carry the id daily_gems, so one record counts them together. The placement
    // travels in iapBundle, the field whose text the fake ads later report.
    static PurchaseData Claim(PaymentTypeId kind, std::string placement) {
        PurchaseData claim;
        claim.purchaseGuid = "daily_gems";
        claim.paymentTypeId = kind;
        claim.costAmount = 1;
        claim.rewardAmount = 20;
        claim.iapBundle = std::move(placement);
        claim.singlePurchase = true;
        return claim;
    }
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object.Get()->ActiveSelf(); }
    std::string Remainder() { return gift.rewardRemainderText.Get()->GetText(); }
    // Jumps the shop's clock, then runs the scene briefly so that a countdown can notice the new
    // time.
    void Later(int seconds) {
        shop.time.now = shop.time.now.AddSeconds(seconds);
        scene.Run(0.1F);
    }

    ShopButtonDailyGems& gift;
};

// A new day: free, then the first ad at once, then a 300 s wait (a click only tells the reward
// is not ready), then the second ad, then the checkmark. Each claim is the kind it was asked
// as, and each success counts once for the daily shop's challenge.
TEST_F(DailyGemGift, FreeThenAnAdAtOnceThenAnAdAfterFiveMinutesThenTheCheckmark) {
    EXPECT_TRUE(Shown(gift.freeObject));
    EXPECT_FALSE(Shown(gift.rewardObject));
    // Three claims remain at the start: one free and two by ad.
    EXPECT_EQ(Remainder(), "3");
    EXPECT_TRUE(gift.NotificationIsActive());

    gift.ForceClick();
    // The shared id cannot tell the claims apart, so the kind is checked separately.
    EXPECT_EQ(gift.LastClaimKind(), PaymentTypeId::Free);
    EXPECT_TRUE(shop.ads.placements.empty()) << "the free claim plays no ad";
    EXPECT_FALSE(Shown(gift.freeObject));
    EXPECT_TRUE(Shown(gift.rewardObject)) << "the ad claim at once";
    EXPECT_EQ(Remainder(), "2");

    gift.ForceClick();
    ASSERT_EQ(shop.ads.placements, std::vector<std::string>{"AD_REWARDED_DAILY_GEMS"});
    shop.ads.Finish(true);
    EXPECT_EQ(gift.LastClaimKind(), PaymentTypeId::RewardAd);
    EXPECT_TRUE(gift.IsWaiting());
    EXPECT_TRUE(gift.nextAdText.Get()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(gift.notificationObject));
    gift.ForceClick();
    EXPECT_EQ(Message(), "REWARD_NOT_READY");
    EXPECT_EQ(shop.ads.placements.size(), 1U) << "no ad during the wait";

    // With a 300 s wait, 299 s is still short by one; the next 2 s bring the total to 301 and end
    // it.
    Later(299);
    EXPECT_TRUE(gift.IsWaiting());
    Later(2);
    EXPECT_FALSE(gift.IsWaiting()) << "the countdown refreshed the button at its end";
    EXPECT_TRUE(Shown(gift.rewardObject));
    gift.ForceClick();
    shop.ads.Finish(true);

    EXPECT_TRUE(Shown(gift.checkmarkObject));
    EXPECT_FALSE(gift.Interactable());
    EXPECT_FALSE(gift.NotificationIsActive());
    EXPECT_FALSE(gift.nextAdText.Get()->gameObject()->ActiveSelf());
    EXPECT_EQ(Remainder(), "0");
    // Exactly three results: the click refused during the wait reported nothing.
    EXPECT_EQ(results, (std::vector<PurchaseResult>(3, PurchaseResult::Success)));
    EXPECT_EQ(challenges.raised, (std::vector<std::pair<ChallengeTrigger, int>>(
                                     3, {ChallengeTrigger::Buy_Daily_Shop, 1})));
    // Here one claim adds one to the count, unlike the offers built by the rig's Offer, which
    // register 2.
    EXPECT_EQ(shop.Shop().FindPurchase("daily_gems")->purchaseCount, 3);
}

}  // namespace
}  // namespace game::shop_button_test
