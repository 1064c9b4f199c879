/*
 * Clicks a coin tier's claim button through its free, ad and wait states, then checks that a
 * resource offer button refuses until it is enabled. Clicks reach the base fixture's shop; an ad
 * claim stays open until the test calls Finish on the fake ads, and outcomes gather in `results`.
 * Each click acts on the state the previous one left, so the order of steps in a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/ui/Text.h"
#include "shop/buttons/ResourceOfferShopButton.h"
#include "shop/buttons/ShopButtonRewardSoft.h"
#include "tests/shop/buttons/ShopButtonRig.h"

namespace game::shop_button_test {
namespace claims {

using State = ShopButtonRewardSoft::State;

// A coin tier's daily claims: the free one, the ad, and the timer between.
class ClaimButton : public ShopButtonTest {
protected:
    // MakeButton returns the button already injected; the children it toggles are attached
    // afterwards, and the offers are set last, when there is something to show them on.
    ClaimButton() : button(MakeButton<ShopButtonRewardSoft>("CoinsTier")) {
        engine::GameObject& object = *button.gameObject();
        button.adObject = Child(object, "Ad");
        button.notificationObject = Child(object, "Dot");
        button.text = Child(object, "Timer")->AddComponent<engine::Text>();
        // The two offers have separate ids, so each claim gets its own purchase record and its own
        // answer from the daily reset check.
        button.SetTargetPurchases(Offer(PaymentTypeId::Free, 0, "tier_one_free"),
                                  Offer(PaymentTypeId::RewardAd, 0, "tier_one_ad"));
    }
    // The state with what shows: target, ad marker, timer, dot.
    std::string Look() {
        // Look runs a scene step before reading, so calling it moves the scene on and is not a
        // pure read.
        scene.Step();
        const auto shown = [](const engine::GameObject* object) {
            return object->ActiveSelf() ? "+" : "-";
        };
        return button.CurrentPurchaseGuid() + " ad" + shown(button.adObject.Get()) + " timer" +
               shown(button.text.Get()->gameObject()) + " dot" +
               shown(button.notificationObject.Get()) + " \"" + button.text.Get()->GetText() + "\"";
    }

    ShopButtonRewardSoft& button;
};

TEST_F(ClaimButton, FreeThenTheAdThenAWaitUntilTheDailyResetOpensTheFreeClaimAgain) {
    EXPECT_EQ(button.CurrentState(), State::Free);
    EXPECT_EQ(Look(), "tier_one_free ad- timer+ dot+ \"FREE\"");

    button.ForceClick();
    EXPECT_EQ(button.CurrentState(), State::Reward);
    // The store returns no remaining time for an id without a record, so the timer stays hidden
    // until tier_one_ad is claimed.
    EXPECT_EQ(Look(), "tier_one_ad ad+ timer- dot+ \"\"") << "no ad claim to time yet";
    EXPECT_TRUE(button.HasNotification());

    button.ForceClick();
    EXPECT_EQ(shop.ads.placements, std::vector<std::string>{"rew_shop_coins"});
    shop.ads.Finish(true);
    EXPECT_EQ(button.CurrentState(), State::Wait);
    // The store's text is one line, "Resets in 5h 3m"; the break after "in" comes from the
    // button's side.
    EXPECT_EQ(Look(), "tier_one_ad ad- timer+ dot- \"Resets in\n5h 3m\"");
    EXPECT_FALSE(button.HasNotification());
    EXPECT_EQ(results,
              (std::vector<PurchaseResult>{PurchaseResult::Success, PurchaseResult::Success}));

    // The reset lands a day after both records, so neither counts as taken any more, and its event
    // moves the button back to Free without a click.
    store.RunDailyReset();
    EXPECT_EQ(button.CurrentState(), State::Free);
    EXPECT_EQ(Look(), "tier_one_free ad- timer+ dot+ \"FREE\"");
}

// While waiting a click only says so: no ad, no purchase, no click event.
TEST_F(ClaimButton, AClickWhileWaitingSaysTheTimerHasNotEndedAndBuysNothing) {
    button.ForceClick();
    button.ForceClick();
    shop.ads.Finish(true);
    ASSERT_EQ(button.CurrentState(), State::Wait);
    int clicks = 0;
    // Subscribed after the two setup clicks, so the counter sees just the click made while
    // waiting.
    button.OnClick.Subscribe([&clicks] { ++clicks; });
    button.ForceClick();
    EXPECT_EQ(Message(), "TIMER_HAS_NOT_ENDED");
    EXPECT_EQ(shop.ads.placements.size(), 1u);
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(clicks, 0);
    // Two is the count of one claim, because Offer registers 2 per purchase; a second recorded
    // claim would give 4.
    EXPECT_EQ(shop.Shop().FindPurchase("tier_one_ad")->purchaseCount, 2);
}

using ResourceOfferButton = ShopButtonTest;

// Until the offer enables it, the button refuses with a message and asks the store nothing.
TEST_F(ResourceOfferButton, UntilTheChoiceIsCompleteItRefusesAndAsksTheStoreNothing) {
    ResourceOfferShopButton* button = nullptr;
    Make(
        "DailyResources",
        [&](engine::GameObject& object) {
            button = object.AddComponent<ResourceOfferShopButton>();
        },
        nullptr, *scope);
    auto product = std::make_shared<StoreProductConfig>();
    product->type = StoreProductTypeId::DailyResources3x;
    button->Setup(product, nullptr, nullptr);
    button->ForceClick();
    EXPECT_EQ(Message(), "SELECT_RESOURCES_TO_PURCHASE");
    EXPECT_TRUE(store.requested.empty());

    button->SetEnabled(true);
    button->ForceClick();
    // The list is not cleared between the clicks, so one entry also confirms that the refused
    // click added none.
    EXPECT_EQ(store.requested,
              std::vector<StoreProductTypeId>{StoreProductTypeId::DailyResources3x});
}

}  // namespace claims
}  // namespace game::shop_button_test
