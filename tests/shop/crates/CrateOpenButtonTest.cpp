/*
 * Checks the crate purchase button through the shared CrateOpeningTest fixture: its price text,
 * the confirmation asked before gems replace missing keys, and what follows a paid or refused
 * purchase. Each test builds its own button, sets the currency amounts and calls Setup with data
 * from Bought, then reads the labels or clicks. Purchase outcomes arrive in the fixture's results
 * and analytics, while opened crates are heard through the crate manager's OnCratePurchased.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "shop/crates/CrateConfirmationWidget.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateOpeningDialog.h"
#include "tests/shop/crates/CrateOpeningRig.h"
#include "ui/core/Button.h"

namespace game::crate_opening_test {
namespace open_button {

using CrateOpenButtons = CrateOpeningTest;

// Fewer keys than crates with a gem price shows the gems alone; otherwise the keys owned over
// the cost. The header carries the crates one purchase registers.
TEST_F(CrateOpenButtons, ThePriceShowsTheGemsAloneOnlyWhenTheKeysFallShort) {
    struct Case {
        int keys;
        int count;
        PaymentTypeId payment;
        int cost;
        std::string price;
    };
    CrateOpenButton& button = MakeOpenButton(nullptr, true);
    // One key for five crates at a gem price gives "300" alone, while seven keys give "7/300"
    // because they cover the count of 5. No keys against a key price still give "0/1", so a
    // shortage alone does not hide the key count.
    for (const Case& c : std::vector<Case>{{1, 5, PaymentTypeId::HardCurrency, 300, "300"},
                                           {7, 5, PaymentTypeId::GoldKey, 5, "7/5"},
                                           {7, 5, PaymentTypeId::HardCurrency, 300, "7/300"},
                                           {0, 1, PaymentTypeId::GoldKey, 1, "0/1"}}) {
        SCOPED_TRACE(c.price);
        shop.SetAmount("currency_key_gold", c.keys);
        button.Setup(Bought(c.payment, c.cost, c.count));
        EXPECT_EQ(button.priceText.Get()->GetText(), c.price);
        EXPECT_EQ(button.CurrentPurchaseGuid(), "best_crates");
    }
    EXPECT_EQ(button.headerText.Get()->GetText(), "OPEN_CRATES")
        << "localized from the editor's key";
}

// Gems covering missing keys ask first: nothing is paid until the confirmation; a paid
// purchase has the crate manager open the crates (the dialog opens again) and is counted.
TEST_F(CrateOpenButtons, GemsForMissingKeysAskFirstAndAPaidPurchaseOpensTheCrates) {
    CrateOpenButton& button = MakeOpenButton(nullptr, true);
    std::vector<CratePurchaseData> opened;
    shop.shop.Crates().OnCratePurchased().Subscribe(
        [&](const CratePurchaseData& data, const IShopCrateManager::OpenedItems&) {
            opened.push_back(data);
        });
    // One key is fewer than the five crates, so the click has to ask first. The 300 gems match the
    // price exactly, which is why 0 remain once it is confirmed.
    shop.SetAmount("currency_key_gold", 1);
    shop.SetAmount("currency_gems", 300);
    button.Setup(Bought(PaymentTypeId::HardCurrency, 300, 5));
    button.ForceClick();
    CrateConfirmationWidget& confirmation = *button.confirmationWidget.Get();
    EXPECT_TRUE(confirmation.gameObject()->ActiveSelf());
    EXPECT_EQ(confirmation.countText.Get()->GetText(), "CRATE_CONFIRMATION");
    EXPECT_TRUE(results.empty()) << "nothing paid before the confirmation";
    EXPECT_EQ(shop.Amount("currency_gems"), 300);

    confirmation.confirmButton.Get()->ForceClick();
    EXPECT_FALSE(confirmation.gameObject()->ActiveSelf());
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(shop.Amount("currency_gems"), 0);
    // Ends the test here if nothing was opened, since indexing an empty vector below would be
    // undefined behaviour.
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].count, 5);
    EXPECT_TRUE(Open()) << "the dialog heard the opened crates";
    ASSERT_EQ(analytics.opened.size(), 1U);
    EXPECT_EQ(analytics.opened[0].crateType, static_cast<int>(CrateType::Best));
    EXPECT_EQ(analytics.opened[0].paymentType, static_cast<int>(PaymentTypeId::HardCurrency));
    EXPECT_EQ(analytics.opened[0].openedCrates, 5);
    EXPECT_EQ(analytics.opened[0].spentResources, 300);
}

// A failed purchase opens nothing and counts nothing; enough keys buy without asking.
TEST_F(CrateOpenButtons, AFailedPurchaseOpensNothing) {
    CrateOpenButton& button = MakeOpenButton(nullptr, true);
    int opened = 0;
    shop.shop.Crates().OnCratePurchased().Subscribe(
        [&](const CratePurchaseData&, const IShopCrateManager::OpenedItems&) { ++opened; });
    // Two keys cover the count of 1 but not the cost of 5, and there are no gems either, so the
    // purchase fails without the confirmation showing.
    shop.SetAmount("currency_key_gold", 2);
    shop.SetAmount("currency_gems", 0);
    button.Setup(Bought(PaymentTypeId::GoldKey, 5, 1));
    button.ForceClick();
    EXPECT_FALSE(button.confirmationWidget.Get()->gameObject()->ActiveSelf());
    ASSERT_EQ(results.size(), 1U);
    // Accepts any result but Success, so the kind of failure is not pinned here.
    EXPECT_NE(results[0], PurchaseResult::Success);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(analytics.opened.empty());
}

}  // namespace open_button
}  // namespace game::crate_opening_test
