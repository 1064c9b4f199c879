/*
 * Checks what the shop buttons show and what a click does: prices and icons, recorded successes,
 * failure texts, refused targets, the confirmation for coins and the notification dot. Tests build
 * buttons with MakeButton, give them an Offer as target and click them; the purchase runs through
 * the base fixture's shop. Reported results collect in `results`, while messages, sounds and the
 * shop record show the side effects. Balances are set before the click, since the charge is
 * checked against them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shop/buttons/ShopButton.h"
#include "shop/buttons/ShopButtonReward.h"
#include "shop/buttons/ShopButtonSoft.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "tests/shop/buttons/ShopButtonRig.h"

namespace game::shop_button_test {
namespace buttons {

using ButtonPrices = ShopButtonTest;
using ButtonPurchases = ShopButtonTest;

// Prices and rewards read with a space before the last three digits from 999 on; the icon is
// the payment currency's; the earlier target is kept.
TEST_F(ButtonPrices, APriceShowsSeparatedWithItsCurrencysIcon) {
    struct Case {
        int cost;
        std::string text;
    };
    // One button takes the prices in turn, which is what makes its earlier target meaningful
    // below.
    ShopButtonSoft& button = MakeButton<ShopButtonSoft>("Coins");
    button.resultText = Child(*button.gameObject(), "Result")->AddComponent<engine::Text>();
    for (const Case& c : std::vector<Case>{{500, "500"}, {998, "998"}, {12500, "12 500"}}) {
        button.SetTargetPurchase(Offer(PaymentTypeId::HardCurrency, c.cost));
        EXPECT_EQ(button.costText.Get()->GetText(), c.text);
    }
    // This is the offer's reward of 12500, set by Offer; it matches the last price by coincidence
    // of value.
    EXPECT_EQ(button.resultText.Get()->GetText(), "12 500");
    ASSERT_NE(button.costIcon.Get()->GetSprite(), nullptr);
    EXPECT_EQ(button.GetIcon(), "Sprites/Gems");
    // Three targets were set, 500, 998 and 12500, so the one before the current is 998.
    EXPECT_EQ(button.PreviousTargetPurchase()->costAmount, 998);

    // The gem sprite was just confirmed present, so a null sprite here means the button cleared
    // it.
    button.SetTargetPurchase(Offer(PaymentTypeId::Free, 0));
    EXPECT_EQ(button.costIcon.Get()->GetSprite(), nullptr) << "a free claim has no icon";
}

// A success is recorded (by the target's count) before the seller hears it, with the success
// sound; the button refreshes afterwards.
TEST_F(ButtonPurchases, ASuccessIsRecordedBeforeTheSellerHearsIt) {
    ShopButton& button = MakeButton<ShopButton>("Gems");
    button.SetTargetPurchase(Offer(PaymentTypeId::HardCurrency, 40));
    // The balance equals the price, the smallest amount that can pay, and leaves 0.
    shop.SetAmount("currency_gems", 40);
    std::vector<std::string> order;
    // The record is read inside the handler, so the count is the one a seller would find at that
    // moment; 0 would mean the purchase was not recorded yet.
    button.OnPurchase.Subscribe([&](PurchaseResult) {
        const ShopPurchaseInfo* record = shop.Shop().FindPurchase("tier_two_coins");
        order.push_back("purchase, count " + std::to_string(record ? record->purchaseCount : 0));
    });
    button.OnUpdateView.Subscribe([&] { order.emplace_back("view"); });
    button.ForceClick();
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Success});
    // The count is 2 after one purchase because the offer registers 2, and "view" comes second
    // because the refresh follows the report.
    EXPECT_EQ(order, (std::vector<std::string>{"purchase, count 2", "view"}));
    EXPECT_EQ(shop.Amount("currency_gems"), 0);
    EXPECT_EQ(sounds.Plays("purchaseSuccess"), 1);
    EXPECT_EQ(Message(), "");
}

// Each failure shows its text for 1 s with the fail sound, is reported, and records nothing.
TEST_F(ButtonPurchases, AFailureShowsItsTextForASecondAndRecordsNothing) {
    struct Case {
        PaymentTypeId kind;
        PurchaseResult result;
        std::string text;
    };
    const std::vector<Case> cases = {
        {PaymentTypeId::SoftCurrency, PurchaseResult::NotEnoughSoftCurrency, "NOT_ENOUGH_COINS"},
        {PaymentTypeId::HardCurrency, PurchaseResult::NotEnoughHardCurrency, "NOT_ENOUGH_GEMS"},
        {PaymentTypeId::SilverKey, PurchaseResult::NotEnoughKeys, "NOT_ENOUGH_KEYS"},
        {PaymentTypeId::RewardAd, PurchaseResult::NetworkError, "AD_NOT_READY"},
        {PaymentTypeId::Battlepass, PurchaseResult::PurchaseError, "PURCHASE_FAILED"},
    };
    ShopButton& button = MakeButton<ShopButton>("Offer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Results are cleared per case, while the record and the sound counts run on, so the
        // checks on those cover the earlier cases too.
        results.clear();
        button.SetTargetPurchase(Offer(c.kind, 5));
        button.ForceClick();
        // The ad purchase stays open until the ad is answered; an unwatched ad ends as
        // NetworkError.
        if (c.kind == PaymentTypeId::RewardAd) {
            shop.ads.Finish(false);
        }
        EXPECT_EQ(results, std::vector<PurchaseResult>{c.result});
        EXPECT_EQ(Message(), c.text);
        EXPECT_FLOAT_EQ(MessageSeconds(), 1.0F);
        EXPECT_TRUE(shop.Shop().purchases.empty());
        // Running 1.5 s outlasts the 1 s message, so the next case starts with none showing and
        // cannot pass on an old text.
        scene.Run(1.5F);
        EXPECT_EQ(Message(), "");
    }
    // Five cases give five fail sounds, one per click.
    EXPECT_EQ(sounds.Plays("purchaseFail"), static_cast<int>(cases.size()));
    EXPECT_EQ(sounds.Plays("purchaseSuccess"), 0);
}

// A target paid with money, or none at all, is refused with a logged error and no event.
TEST_F(ButtonPurchases, ACashTargetOrNoTargetIsRefusedWithoutAnEvent) {
    // The capture starts before the clicks, so it holds the errors they log.
    engine::LogCapture log;
    ShopButton& empty = MakeButton<ShopButton>("EmptyOffer");
    empty.ForceClick();
    // Without a target there is no purchase id, so the error names the button's object; the cash
    // error below names the purchase id.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The shop button EmptyOffer has nothing"));
    ShopButton& cash = MakeButton<ShopButton>("CashOffer");
    cash.SetTargetPurchase(Offer(PaymentTypeId::Cash, 5, "no_ads"));
    cash.ForceClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_ads is paid with money"));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(shop.Shop().purchases.empty());
}

// Coins for gems go through the confirmation, whose own button charges and records under the
// same id; the asking button passes its result on and refreshes, charging nothing itself.
TEST_F(ButtonPurchases, CoinsForGemsAskTheConfirmationAndPassOnItsResult) {
    PurchaseConfirmationDialog* confirmation = nullptr;
    Make(
        "Confirmation",
        [&](engine::GameObject& object) {
            object.AddComponent<engine::CanvasGroup>();
            confirmation = object.AddComponent<PurchaseConfirmationDialog>();
            // This button is added by hand and not by MakeButton, so its result does not enter
            // `results` directly. What arrives there comes from the asking button.
            auto* buy = Child(object, "Buy")->AddComponent<ShopButton>();
            confirmation->purchaseButton = buy;
        },
        nullptr, *scope);
    ui.Register(*confirmation);
    // Hidden first, so that finding it active later shows that the click opened it.
    confirmation->gameObject()->SetActive(false);
    ShopButtonSoft& button = MakeButton<ShopButtonSoft>("Coins");
    button.SetTargetPurchase(Offer(PaymentTypeId::HardCurrency, 40));
    int views = 0;
    button.OnUpdateView.Subscribe([&views] { ++views; });

    // One gem short of the price of 40, so the confirmation's button fails and the balance must
    // stay at 39.
    shop.SetAmount("currency_gems", 39);
    button.ForceClick();
    EXPECT_TRUE(confirmation->IsActive());
    // The asking button reports nothing while the confirmation is open; its result waits for the
    // second click.
    EXPECT_TRUE(results.empty());
    confirmation->purchaseButton.Get()->ForceClick();
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::NotEnoughHardCurrency});
    EXPECT_EQ(views, 1);
    EXPECT_EQ(shop.Amount("currency_gems"), 39);

    shop.SetAmount("currency_gems", 40);
    button.ForceClick();
    confirmation->purchaseButton.Get()->ForceClick();
    // The list still holds the earlier failure, so the last entry is the one to check.
    EXPECT_EQ(results.back(), PurchaseResult::Success);
    EXPECT_EQ(shop.Amount("currency_gems"), 0);
    // One purchase registers 2. Had both buttons recorded it, the count would be 4.
    EXPECT_EQ(shop.Shop().FindPurchase("tier_two_coins")->purchaseCount, 2);
    EXPECT_FALSE(confirmation->RewardShown()) << "coins show no reward dialog";
}

TEST_F(ButtonPrices, TheDotFollowsTheButtonsKindAndWhetherItIsOnScreen) {
    ShopButton& plain = MakeButton<ShopButton>("Plain");
    ShopButton& always = MakeButton<ShopButton>("Always");
    always.alwaysHasNotification = true;
    ShopButtonReward& reward = MakeButton<ShopButtonReward>("Reward");
    EXPECT_FALSE(plain.HasNotification());
    EXPECT_TRUE(always.HasNotification());
    EXPECT_TRUE(reward.HasNotification());
    // Switching the objects off must clear the dot even where the flag or the button's kind had
    // turned it on.
    always.gameObject()->SetActive(false);
    reward.gameObject()->SetActive(false);
    EXPECT_FALSE(always.HasNotification());
    EXPECT_FALSE(reward.HasNotification());
}

}  // namespace buttons
}  // namespace game::shop_button_test
