/*
 * Boots the shipped camp with chosen objectives already done, presses the merchant's buttons as a
 * player would and checks the outcome in the dialogs, the inventory and the shop's save data. The
 * fixture's helpers look the dialogs, records and cells up again on each call and keep nothing
 * between calls. Clicks play out over frames, so the tests step frames between an action and its
 * checks. Stock and save data carry on through a test, so later checks build on the amounts
 * earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "economy/ui/RewardDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/buttons/ShopButton.h"
#include "shop/merchant/MerchantAnimations.h"
#include "shop/merchant/MerchantDialog.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "shop/merchant/MerchantItemWidget.h"
#include "shop/merchant/MerchantPageButton.h"
#include "shop/merchant/MerchantSellResourceDialog.h"
#include "shop/merchant/MerchantUIAnimations.h"
#include "shop/merchant/ShopButtonMerchant.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The id the merchant table's test also boots with to open the expeditions. Every test here boots
// with it.
constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
// With this objective done at boot the merchant idles; without it `Helping()` is true. Only the
// last test adds it.
constexpr const char* kMerchantObjective = "57458f77-efbb-48d6-9034-cb224a4d21a8";

// The shipped camp's merchant: its widget, its screen over the day's offers and its sales.
class CampHubMerchant : public session_test::HubStage {
protected:
    // Returns a reference, so a missing dialog leaves nothing to return: the failure is recorded
    // with the log's warnings and errors, then the whole test process is aborted, not just this
    // test.
    MerchantDialog& Dialog() {
        auto* dialog = Named<MerchantDialog>("MerchantDialog");
        if (dialog == nullptr) {
            std::string errors;
            for (const engine::LogEntry& entry : log.Entries()) {
                if (entry.level != engine::LogLevel::Info) {
                    errors += entry.message + "\n";
                }
            }
            ADD_FAILURE() << "no merchant dialog in the camp\n" << errors;
            std::abort();
        }
        return *dialog;
    }
    MerchantSellResourceDialog& SellDialog() {
        return *Named<MerchantSellResourceDialog>("MerchantSellResourceDialog");
    }
    ShopSaveData& Shop() { return *Project<ISaveDataService>().LoadData<ShopSaveData>(); }
    Resource& Stock(const std::string& key) { return *Project<IInventory>().GetResource(key); }
    // The frames let the opening finish, so callers can read cells and icons straight away.
    void Open() {
        Dialog().Open();
        Frames(30);
    }
    // `Items()` lists the sell page's cells too. The cast picks out the buy cells, in the dialog's
    // order.
    std::vector<ShopButtonMerchant*> BuyCells() {
        std::vector<ShopButtonMerchant*> cells;
        for (IMerchantWidget* item : Dialog().Items()) {
            if (auto* cell = dynamic_cast<ShopButtonMerchant*>(item)) {
                cells.push_back(cell);
            }
        }
        return cells;
    }
    // Finds a cell by its offer's guid, whatever slot it stands in. Cells without an offer are
    // passed over, and null means no such offer, so callers assert the result first.
    ShopButtonMerchant* CellOf(const std::string& guid) {
        for (ShopButtonMerchant* cell : BuyCells()) {
            if (cell->Offer() && cell->Offer()->guid == guid) {
                return cell;
            }
        }
        return nullptr;
    }
    // Counts the active direct children of the list itself, independently of `Items()`. A cell
    // left behind by an earlier opening would raise this count, 8 instead of 4 for instance, while
    // `BuyCells()` could still report 4.
    int ActiveCells() {
        int active = 0;
        engine::Transform* content = Dialog().content->transform();
        for (int i = 0; i < content->ChildCount(); ++i) {
            active += content->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return active;
    }
    // An unset reference counts as not shown, and an active object under an inactive parent is not
    // shown either.
    bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() != nullptr && object->ActiveInHierarchy();
    }
    bool TextShown(const std::string& text) {
        for (engine::Text* shown : session->World().FindObjectsOfType<engine::Text>(false)) {
            if (shown->GetText() == text && shown->gameObject()->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }
};

// The widget over the merchant opens the screen on the buy page: one cell per shipped slot,
// the new-offers mark on the first showing only, and the countdown each frame.
TEST_F(CampHubMerchant, TheWidgetOpensTheBuyPageWithTheDaysOffers) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    Frames(10);
    auto* widget = Named<MerchantFloatingExpandingWidget>("MerchantFloatingExpandingWidget");
    ASSERT_NE(widget, nullptr) << "the merchant makes its widget once the camp is ready";
    ASSERT_NE(widget->actionButton.Get(), nullptr);
    // Has to start true, or finding the flag cleared below would prove nothing.
    ASSERT_TRUE(Shop().merchantIsNew);

    widget->actionButton->ForceClick();
    Frames(30);

    ASSERT_TRUE(Dialog().IsActive());
    EXPECT_EQ(Dialog().CurrentPage(), MerchantPageType::Buy);
    EXPECT_EQ(BuyCells().size(), 4U);
    EXPECT_TRUE(Shown(Dialog().notificationIcon)) << "nothing of the new assortment bought yet";
    // The opening clears the saved flag although the icon still shows. The second opening below
    // finds the flag cleared and leaves the icon off.
    EXPECT_FALSE(Shop().merchantIsNew);
    EXPECT_FALSE(Shown(Dialog().noResourcesInfo));
    const std::string countdown = Dialog().timer->GetText();
    EXPECT_NE(countdown.find("Resets in"), std::string::npos) << countdown;

    ShopButtonMerchant* equipment = CellOf("great_weapon");
    ASSERT_NE(equipment, nullptr);
    // The old price is the one before the cut: 20% off 100 would leave 80. Only the two labels are
    // checked here.
    EXPECT_EQ(equipment->oldPrice->GetText(), "100");
    EXPECT_EQ(equipment->discountText->GetText(), "-20%");

    Dialog().Close();
    Frames(30);
    Open();
    EXPECT_FALSE(Shown(Dialog().notificationIcon)) << "seen once already";
    EXPECT_EQ(BuyCells().size(), 4U) << "the earlier cells went back to the pool";

    // Buy, sell, buy: the buy cells are made again once per switch, the earlier ones given back.
    Dialog().sellButton->ForceClick();
    // Nothing is in stock, so the sell page adds no cells of its own and a count of 0 means all
    // four buy cells have left the list.
    Frames(10);
    EXPECT_EQ(ActiveCells(), 0);
    // Three switches with no frame between them: cells still being made for the first switch must
    // not end up beside those of the last.
    Dialog().buyButton->ForceClick();
    Dialog().sellButton->ForceClick();
    Dialog().buyButton->ForceClick();
    Frames(30);
    EXPECT_EQ(Dialog().CurrentPage(), MerchantPageType::Buy);
    EXPECT_EQ(BuyCells().size(), 4U);
    EXPECT_EQ(ActiveCells(), 4) << "only the current opening's cells stand in the list";
}

// A gem offer bought through the confirmation's button costs its gems, is marked in the save and
// granted; a second tap says it is bought; the ad offer finds no ad here and buys nothing.
TEST_F(CampHubMerchant, AGemOfferIsBoughtOnceAndGrantedAndTheAdOfferNeedsAnAd) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    Stock("currency_gems").Add(200, "test");
    const int gemsBefore = Stock("currency_gems").Amount();
    Open();
    ShopButtonMerchant* resource = CellOf("tier2_resource");
    ASSERT_NE(resource, nullptr);
    ASSERT_NE(resource->Offer()->resourceConfig, nullptr);
    // The key and amounts are taken before the purchase, so the checks below compare differences
    // and not fixed balances.
    const std::string key = resource->Offer()->resourceConfig->key;
    const int before = Stock(key).Amount();
    ASSERT_TRUE(resource->TargetPurchase().has_value());
    const int cost = resource->TargetPurchase()->costAmount;
    // A cost of 0 would let the gem check pass without any payment.
    ASSERT_GT(cost, 0);

    // The tap on the cell only brings up the confirmation; the purchase waits for the
    // confirmation's own button.
    resource->ForceClick();
    Frames(5);
    auto* confirmation = Named<PurchaseConfirmationDialog>("PurchaseConfirmationDialog");
    ASSERT_TRUE(confirmation->IsActive());
    confirmation->purchaseButton->ForceClick();
    Frames(5);

    EXPECT_EQ(Stock(key).Amount(), before + 10);
    EXPECT_EQ(Stock("currency_gems").Amount(), gemsBefore - cost);
    // The saved offers go by slot, as the checks in this test show: 0 is the weapon, 1 the
    // resource, 2 the ad.
    EXPECT_TRUE(Shop().merchantOfferData[1].isPurchased);
    EXPECT_TRUE(Shown(resource->boughtState));
    resource->ForceClick();
    Frames(2);
    // With no confirmation open there is no button left that could charge the gems twice.
    EXPECT_FALSE(confirmation->IsActive());
    EXPECT_TRUE(TextShown("Already purchased"));

    // The equipment offer grants a new piece of its drawn kind at the offer's quality.
    ShopButtonMerchant* weapon = CellOf("great_weapon");
    ASSERT_NE(weapon, nullptr);
    ASSERT_TRUE(weapon->Offer()->equipment.has_value());
    const std::string kind = weapon->Offer()->equipment->configId.value_or("");
    weapon->ForceClick();
    Frames(5);
    ASSERT_TRUE(confirmation->IsActive());
    confirmation->purchaseButton->ForceClick();
    Frames(5);
    const std::vector<Equipment>& items = Project<IInventory>().Items();
    // Kind and quality must match on the same piece; the right kind at another quality does not
    // count.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&kind](const Equipment& piece) {
        return piece.configId == kind && piece.quality.quality == ItemQuality::Great;
    })) << kind;
    EXPECT_TRUE(Shop().merchantOfferData[0].isPurchased);

    ShopButtonMerchant* ad = CellOf("ad_gems");
    ASSERT_NE(ad, nullptr);
    // Read again because the purchases above changed the balance.
    const int gems = Stock("currency_gems").Amount();
    ad->ForceClick();
    Frames(30);
    EXPECT_EQ(Stock("currency_gems").Amount(), gems);
    EXPECT_FALSE(Shop().merchantOfferData[2].isPurchased);
}

// The sell page lists the stocked resources; the sell dialog sells at least one unit and at most
// the stock, pays coins into the reward dialog, and the sold-out cell goes when it closes. Two
// sales in one visit give one sold gesture, once the screen closes.
TEST_F(CampHubMerchant, SalesPayCoinsAndTheMerchantGesturesOnceAtTheClose) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* merchant = Named<MerchantAnimations>("Merchant");
    ASSERT_NE(merchant, nullptr);
    // The boot list leaves out the merchant's objective, so it starts out helping.
    EXPECT_TRUE(merchant->Helping()) << "nobody has investigated the merchant yet";
    Open();
    auto* figure = Named<MerchantUIAnimations>("Figure");
    ASSERT_NE(figure, nullptr);
    // The contrast to the coins further down, which do make the figure claim.
    Stock("currency_gems").Add(5, "test");
    EXPECT_FALSE(figure->Claiming()) << "gems are not the merchant's pay";
    Dialog().sellButton->ForceClick();
    Frames(10);
    EXPECT_EQ(Dialog().CurrentPage(), MerchantPageType::Sell);
    EXPECT_TRUE(Dialog().Items().empty());
    EXPECT_TRUE(Shown(Dialog().noResourcesInfo));

    Stock("Wood").Add(7, "test");
    // Leaving the sell page and coming back has its list made from the new stock.
    Dialog().buyButton->ForceClick();
    Frames(10);
    Dialog().sellButton->ForceClick();
    Frames(10);
    ASSERT_EQ(Dialog().Items().size(), 1U);
    EXPECT_FALSE(Shown(Dialog().noResourcesInfo));
    auto* cell = dynamic_cast<MerchantItemWidget*>(Dialog().Items().front());
    ASSERT_NE(cell, nullptr);
    // 7 Wood at 5 coins each make 35.
    EXPECT_EQ(cell->rewardAmountText->GetText(), "35");

    cell->button->ForceClick();
    Frames(10);
    ASSERT_TRUE(SellDialog().IsActive());
    EXPECT_EQ(SellDialog().conversionText->GetText(), "7/7");
    // The slider's lowest end still stands for one unit: "1/7", worth 1 x 5 = 5 coins.
    SellDialog().sellAmountSlider->SetValue(0.0F);
    EXPECT_EQ(SellDialog().conversionText->GetText(), "1/7");
    EXPECT_EQ(SellDialog().RewardAmount(), 5);
    const int coins = Stock("currency_coins").Amount();
    SellDialog().button->ForceClick();
    Frames(30);
    // One unit sold: 7 - 1 = 6 Wood left and 5 coins more.
    EXPECT_EQ(Stock("Wood").Amount(), 6);
    EXPECT_EQ(Stock("currency_coins").Amount(), coins + 5);
    EXPECT_TRUE(figure->Claiming());
    EXPECT_TRUE(Named<RewardDialog>("RewardDialog")->IsActive());
    EXPECT_FALSE(SellDialog().IsActive());

    // The same cell is used again, since Wood is still in stock and its cell stays in the list.
    cell->button->ForceClick();
    Frames(10);
    SellDialog().button->ForceClick();  // the whole stock, as the dialog opens
    Frames(30);
    EXPECT_EQ(Stock("Wood").Amount(), 0);
    // `coins` dates from before the first sale: 5 for one unit and 6 x 5 = 30 for the rest give
    // 35.
    EXPECT_EQ(Stock("currency_coins").Amount(), coins + 35);
    EXPECT_FALSE(cell->gameObject()->ActiveInHierarchy()) << "sold out";
    EXPECT_TRUE(Shown(Dialog().noResourcesInfo));

    // Checked before the close, to show that neither sale started the gesture while the screen was
    // open.
    EXPECT_FALSE(merchant->SoldAnimationPlaying());
    Dialog().Close();
    Frames(5);
    EXPECT_TRUE(merchant->SoldAnimationPlaying());
    // The merchant's animations logged nothing under their tag during the whole visit.
    EXPECT_EQ(log.Count("[MerchantAnimations]"), 0);
}

// A player who investigated the merchant in an earlier run finds it idle at once.
TEST_F(CampHubMerchant, AnInvestigatedMerchantIdlesFromTheStart) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective, kMerchantObjective}));
    auto* merchant = Named<MerchantAnimations>("Merchant");
    ASSERT_NE(merchant, nullptr);
    // No frames are stepped after the boot, so the idle state has to be there from the start.
    EXPECT_FALSE(merchant->Helping());
}

}  // namespace
}  // namespace game
