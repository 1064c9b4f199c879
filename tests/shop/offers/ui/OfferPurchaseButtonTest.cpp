/*
 * Checks the purchase button by itself: which price texts it shows for a product, and what a click
 * leads to for each store result, without a product and while unavailable. A test calls
 * MakeButton, then usually Setup with a product and callbacks, then clicks and lets the store
 * double answer. Prices come from that store as product number and multiplier, so an expected text
 * shows exactly which multiplier the button asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "tests/shop/offers/ui/OfferUiRig.h"

namespace game::offers_ui_test {
namespace purchase_button {

using P = StoreProductTypeId;

// Keeps the button of the running test and counts its clicks apart from the purchases, because a
// click can be raised without anything being bought.
class OfferPurchaseButtonTest : public OfferUiFixture {
protected:
    // Makes the button without a product, so a test can leave Setup out on purpose. The
    // crossed-out price text is optional and stays unset when the flag is false. Injection gives
    // the button the fixture's store before the first click.
    OfferPurchaseButton& MakeButton(bool withFakePrice) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Buy");
        button = rect.gameObject()->AddComponent<OfferPurchaseButton>();
        button->buttonText =
            scene.AddRect("Price", &rect).gameObject()->AddComponent<engine::Text>();
        if (withFakePrice) {
            button->fakePriceText =
                scene.AddRect("FakePrice", &rect).gameObject()->AddComponent<engine::Text>();
        }
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        button->OnClick.Subscribe([this] { ++clicks; });
        return *button;
    }
    std::string Price() const { return button->buttonText->GetText(); }
    // Needs a button made with MakeButton(true); otherwise there is no crossed-out text to follow.
    bool FakePriceShown() const { return button->fakePriceText->gameObject()->ActiveSelf(); }

    OfferPurchaseButton* button = nullptr;
    int clicks = 0;
};

TEST_F(OfferPurchaseButtonTest, PricesFollowThePaymentAndTheDiscount) {
    uiTexts.texts["FREE"] = "Free!";
    struct Case {
        const char* name;
        PaymentTypeId payment;
        bool discounted;
        float discount;
        const char* price;
        bool fakeShown;
        const char* fakePrice;
    };
    // The real price has multiplier 1.00, and the crossed-out one is worked back from the discount
    // as 1 / (1 - discount / 100): 50 gives 1 / 0.5 = 2.00, 20 gives 1 / 0.8 = 1.25 and 75 gives 1
    // / 0.25 = 4.00. The leading 61 is the number of ScrapPack.
    const std::vector<Case> cases{
        {"paid, full price", PaymentTypeId::Cash, false, 0.0F, "61 x1.00", false, ""},
        {"paid, half off", PaymentTypeId::Cash, true, 50.0F, "61 x1.00", true, "61 x2.00"},
        {"paid, 20 off", PaymentTypeId::Cash, true, 20.0F, "61 x1.00", true, "61 x1.25"},
        {"free", PaymentTypeId::Free, false, 0.0F, "Free!", false, ""},
        {"free, crossed price as any", PaymentTypeId::Free, true, 75.0F, "Free!", true, "61 x4.00"},
    };
    // One button goes through all the cases, so the order tests clearing as well: "free" follows a
    // discounted product and must hide the crossed-out price left from it.
    MakeButton(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Setup(Product(P::ScrapPack, c.payment, c.discounted, c.discount), {}, {});
        EXPECT_EQ(Price(), c.price);
        EXPECT_EQ(FakePriceShown(), c.fakeShown);
        if (c.fakeShown) {
            EXPECT_EQ(button->fakePriceText->GetText(), c.fakePrice);
        }
    }
}

// The product is discounted but the button has no second text, so Setup must get by without it and
// still fill in the plain price.
TEST_F(OfferPurchaseButtonTest, ADiscountOnAButtonWithoutCrossedPriceShowsOnlyThePrice) {
    MakeButton(false);
    button->Setup(Product(P::ScrapPack, PaymentTypeId::Cash, true, 50.0F), {}, {});
    EXPECT_EQ(Price(), "61 x1.00");
}

// Each failed result names its own message for 1 s with the fail sound; a success none, and
// the dialog's callback hears every result.
TEST_F(OfferPurchaseButtonTest, AFailedPurchaseShowsTheMessageOfItsResult) {
    struct Case {
        PurchaseResult result;
        const char* message;  // the key itself: no text table here
    };
    // The last entry casts a number that none of the results above it uses, to check that an
    // unknown result falls back to the general failure message.
    const std::vector<Case> cases{
        {PurchaseResult::Success, ""},
        {PurchaseResult::NotEnoughSoftCurrency, "NOT_ENOUGH_COINS"},
        {PurchaseResult::NotEnoughHardCurrency, "NOT_ENOUGH_GEMS"},
        {PurchaseResult::NotEnoughKeys, "NOT_ENOUGH_KEYS"},
        {PurchaseResult::NetworkError, "AD_NOT_READY"},
        {PurchaseResult::PurchaseError, "PURCHASE_FAILED"},
        {static_cast<PurchaseResult>(42), "PURCHASE_FAILED"},
    };
    MakeButton(false);
    std::vector<PurchaseResult> heard;
    button->Setup(Product(P::ScrapPack, PaymentTypeId::Cash, false, 0.0F),
                  [&heard](PurchaseResult result) { heard.push_back(result); }, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Message and sounds are cleared before each click, so a leftover from the previous case
        // cannot satisfy or spoil the checks of this one.
        HideMessage();
        sounds.played.clear();
        button->ClickPerformed();
        ASSERT_EQ(store.requested.back(), P::ScrapPack);
        // Nothing is decided until this call; the click above only left a request and its callback
        // with the store.
        store.Answer(c.result);
        EXPECT_EQ(heard.back(), c.result);
        EXPECT_EQ(Message(), c.message);
        const bool failed = c.result != PurchaseResult::Success;
        EXPECT_EQ(sounds.Plays("purchaseFail"), failed ? 1 : 0);
        if (failed) {
            EXPECT_FLOAT_EQ(MessageLifetime(), OfferPurchaseButton::kFailureSeconds);
        }
    }
    // One click per case, seven in all, whatever the store answered.
    EXPECT_EQ(clicks, static_cast<int>(cases.size()));
}

// Setup is left out, so the click has nothing to buy: no request may reach the store, and the
// player still gets the general message and the fail sound. The "Buy" in the log line is the name
// MakeButton gave the scene object.
TEST_F(OfferPurchaseButtonTest, AButtonWithoutProductFailsAndNamesItself) {
    engine::LogCapture log;
    MakeButton(false);
    button->ClickPerformed();
    EXPECT_TRUE(store.requested.empty());
    EXPECT_EQ(Message(), "PURCHASE_FAILED");
    EXPECT_EQ(sounds.Plays("purchaseFail"), 1);
    EXPECT_TRUE(log.Contains("OfferPurchaseButton: Buy has no config set"));
}

// The third argument of Setup is called in place of a purchase while the button is not
// interactable. No message appears either, so the reaction is left to the owner.
TEST_F(OfferPurchaseButtonTest, AnUnavailableButtonCallsItsOwnerAndBuysNothing) {
    MakeButton(false);
    int unavailable = 0;
    button->Setup(Product(P::ScrapPack, PaymentTypeId::Cash, false, 0.0F), {},
                  [&unavailable] { ++unavailable; });
    button->SetInteractable(false);
    button->ClickPerformed();
    EXPECT_EQ(clicks, 1) << "the click itself is still raised";
    EXPECT_EQ(unavailable, 1);
    EXPECT_TRUE(store.requested.empty());
    EXPECT_EQ(Message(), "");

    // Made interactable again, the same setup buys. Exactly one request also shows that the
    // earlier click was not kept and sent later.
    button->SetInteractable(true);
    button->ClickPerformed();
    EXPECT_EQ(store.requested.size(), 1U);
}

}  // namespace purchase_button
}  // namespace game::offers_ui_test
