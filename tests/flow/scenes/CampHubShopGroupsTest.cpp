#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ui/RewardDialog.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/buttons/ShopButton.h"
#include "shop/buttons/ShopButtonRewardSoft.h"
#include "shop/buttons/ShopButtonSoft.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/currency/GemsOfferWidget.h"
#include "shop/ui/currency/HardCurrencyGroup.h"
#include "shop/ui/currency/SoftCurrencyGroup.h"
#include "shop/ui/daily/DailyShopGroup.h"
#include "shop/ui/daily/ShopButtonDaily.h"
#include "shop/ui/daily/ShopButtonDailyEquipment.h"
#include "shop/ui/daily/ShopButtonDailyGems.h"
#include "shop/ui/daily/ShopButtonDailyUpgradeScrap.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"

namespace game {
namespace {

constexpr float kShopFrame = 1.0F / 60.0F;

// The camp's shop as placed: its Store page's daily deals and coin tiers, and the purchase
// confirmation they ask, over the real shop, inventory and saves. No ad ever fills.
class CampHubShopGroups : public session_test::Session {
protected:
    CampHubShopGroups() : Session(ASHCAMP_SOURCE_DIR "/data", NoAds()) {}

    void OpenShop() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Run(0.5F);
        shop = SceneUi().GetDialog<ShopDialog>();
        confirmation = SceneUi().GetDialog<PurchaseConfirmationDialog>();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(confirmation, nullptr) << "placed in the camp";
        shop->Open();
        Run(0.5F);
        daily = shop->gameObject()->GetComponentInChildren<DailyShopGroup>(true);
        coins = shop->gameObject()->GetComponentInChildren<SoftCurrencyGroup>(true);
        ASSERT_NE(daily, nullptr);
        ASSERT_NE(coins, nullptr);
    }
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds / kShopFrame + 0.5F),
                          kShopFrame);
    }
    void SetHeld(const std::string& key, int amount) {
        Resource* resource = Project<IInventory>().GetResource(key);
        resource->TrySpend(resource->Amount(), "test");
        resource->Add(amount, "test");
    }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    // Clicks the button, then the confirmation's buy button; what the button heard.
    std::vector<PurchaseResult> BuyConfirmed(ShopButton& button) {
        std::vector<PurchaseResult> heard;
        engine::ScopedSubscription listen(
            button.OnPurchase, [&heard](PurchaseResult result) { heard.push_back(result); });
        button.ForceClick();
        Run(0.3F);
        EXPECT_TRUE(confirmation->IsActive());
        confirmation->purchaseButton.Get()->ForceClick();
        Run(0.5F);
        return heard;
    }
    int Purchases(const std::string& id) {
        const ShopPurchaseInfo* record = Project<IShopManager>().GetShopData()->FindPurchase(id);
        return record != nullptr ? record->purchaseCount : 0;
    }

    ShopDialog* shop = nullptr;
    PurchaseConfirmationDialog* confirmation = nullptr;
    DailyShopGroup* daily = nullptr;
    SoftCurrencyGroup* coins = nullptr;
};

// A confirmed material deal: the button hears Success, the material arrives with the deal's
// source, the reward dialog shows it, the confirmation closes and the deal keeps its checkmark.
TEST_F(CampHubShopGroups, AConfirmedMaterialDealIsGrantedShownAndCheckedOff) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_EQ(daily->MaterialButtons().size(), 3U);
    ShopButtonDailyUpgradeScrap& deal = *daily->MaterialButtons()[0];
    const std::string material = deal.MaterialKey();
    ASSERT_FALSE(material.empty());
    const int price = deal.TargetPurchase()->costAmount;
    EXPECT_EQ(price, 10000 - deal.Discount() * 100);
    SetHeld("currency_coins", 10000);
    const int before = Held(material);

    EXPECT_EQ(BuyConfirmed(deal), std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(Held(material), before + 5);
    EXPECT_EQ(Held("currency_coins"), 10000 - price);
    ASSERT_TRUE(confirmation->RewardShown());
    EXPECT_EQ(confirmation->RewardShown()->count, 5);
    EXPECT_TRUE(SceneUi().GetDialog<RewardDialog>()->IsActive());
    EXPECT_FALSE(confirmation->IsActive());
    EXPECT_EQ(Purchases("daily_material_1"), 1);
    EXPECT_TRUE(deal.checkmarkObject.Get()->ActiveSelf());
    EXPECT_FALSE(deal.Interactable());
}

// Coins for gems: Success and the coins, no reward dialog from the confirmation; without the
// gems the button hears NotEnoughHardCurrency, nothing is granted and the confirmation closes.
TEST_F(CampHubShopGroups, CoinTiersPaidWithGemsAskTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    SetHeld("currency_gems", 90);
    SetHeld("currency_coins", 0);
    EXPECT_EQ(BuyConfirmed(*coins->secondTierButton.Get()),
              std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(Held("currency_coins"), 6000);
    EXPECT_EQ(Held("currency_gems"), 0);
    EXPECT_FALSE(confirmation->RewardShown());
    EXPECT_FALSE(SceneUi().GetDialog<RewardDialog>()->IsActive());

    EXPECT_EQ(BuyConfirmed(*coins->thirdTierButton.Get()),
              std::vector<PurchaseResult>{PurchaseResult::NotEnoughHardCurrency});
    EXPECT_EQ(Held("currency_coins"), 6000);
    EXPECT_FALSE(confirmation->IsActive());
    EXPECT_EQ(Purchases("tier_three_coins"), 0);
}

// A confirmed item deal: 120 or 360 gems (less its discount) for one item of the deal's model
// and quality, shown in the reward dialog; the deal is then checked off.
TEST_F(CampHubShopGroups, AConfirmedItemDealAddsOneItemOfItsModelAndQuality) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ShopButtonDailyEquipment& deal = *daily->EquipmentButtons()[0];
    const int full = deal.Quality() == ItemQuality::Fine ? 120 : 360;
    EXPECT_EQ(deal.TargetPurchase()->costAmount, full - full * deal.Discount() / 100);
    SetHeld("currency_gems", 400);
    IInventory& inventory = Project<IInventory>();
    const std::size_t before = inventory.Items().size();

    EXPECT_EQ(BuyConfirmed(deal), std::vector<PurchaseResult>{PurchaseResult::Success});
    ASSERT_EQ(inventory.Items().size(), before + 1);
    EXPECT_EQ(inventory.Items().back().configId.value_or(""), deal.EquipmentId());
    EXPECT_EQ(inventory.Items().back().Quality().quality, deal.Quality());
    EXPECT_EQ(Held("currency_gems"), 400 - deal.TargetPurchase()->costAmount);
    EXPECT_TRUE(confirmation->RewardShown());
    EXPECT_EQ(Purchases("daily_equipment_1"), 1);
    EXPECT_TRUE(deal.checkmarkObject.Get()->ActiveSelf());
}

// An item deal enables the confirmation's inspect button; a material set up after it disables
// it again. A confirmation closed without buying answers nothing.
TEST_F(CampHubShopGroups, OnlyAnItemLetsTheConfirmationInspect) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ASSERT_EQ(daily->EquipmentButtons().size(), 2U);
    std::vector<PurchaseResult> heard;
    const auto hear = [&heard](PurchaseResult result) { heard.push_back(result); };
    ShopButtonDailyEquipment& item = *daily->EquipmentButtons()[0];
    confirmation->Setup(*item.GetConfirmationData(), hear);
    Run(0.3F);
    EXPECT_TRUE(confirmation->inspectButton.Get()->Interactable());
    confirmation->Close();
    Run(0.5F);
    confirmation->Setup(*daily->MaterialButtons()[0]->GetConfirmationData(), hear);
    Run(0.3F);
    EXPECT_FALSE(confirmation->inspectButton.Get()->Interactable());
    EXPECT_TRUE(heard.empty());
}

// The free gem gift: the free marker and 3 left on a new day; the free claim gives 20 gems from
// the gift and offers the ad claim at once.
TEST_F(CampHubShopGroups, TheFreeGemGiftTurnsIntoTheAdClaim) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    ShopButtonDailyGems* gift = daily->GemsButton();
    ASSERT_NE(gift, nullptr) << "the group's first button";
    EXPECT_TRUE(gift->freeObject.Get()->ActiveSelf());
    EXPECT_EQ(gift->rewardRemainderText.Get()->GetText(), "3");
    SetHeld("currency_gems", 0);
    gift->ForceClick();
    Run(0.3F);
    EXPECT_FALSE(confirmation->IsActive()) << "the gift is bought directly";
    EXPECT_EQ(Held("currency_gems"), 20);
    EXPECT_EQ(gift->LastClaimKind(), PaymentTypeId::Free);
    EXPECT_EQ(Purchases("daily_gems"), 1);
    EXPECT_FALSE(gift->freeObject.Get()->ActiveSelf());
    EXPECT_TRUE(gift->rewardObject.Get()->ActiveSelf()) << "the ad claim, at once";
    EXPECT_EQ(gift->rewardRemainderText.Get()->GetText(), "2");
    EXPECT_EQ(gift->TargetPurchase()->paymentTypeId, PaymentTypeId::RewardAd);
}

// Before any gem purchase every pack shows its bonus and the group its label; with pack 3 bought
// the label goes, pack 3 shows its plain amount and the others keep their bonus. The amounts are
// the balance's, in the offer's product order.
TEST_F(CampHubShopGroups, ABoughtGemPackLosesItsBonusAndTheGroupItsLabel) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    auto* gems = shop->gameObject()->GetComponentInChildren<HardCurrencyGroup>(true);
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(gems->gemWidgets.size(), 6U);
    const std::vector<int> amounts{80, 500, 1200, 2500, 6500, 14000};
    EXPECT_TRUE(gems->firstPurchaseLabel.Get()->ActiveSelf());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        GemsOfferWidget& pack = *gems->gemWidgets[i].Get();
        EXPECT_EQ(pack.RewardAmount(), amounts[i]) << i;
        EXPECT_TRUE(pack.bonusObject.Get()->ActiveSelf()) << i;
    }

    Project<IShopManager>().GetShopData()->AddProductPurchase("com.dunmarrow.game.gems_3", 0, 1,
                                                              false);
    gems->Setup();
    EXPECT_FALSE(gems->firstPurchaseLabel.Get()->ActiveSelf());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        GemsOfferWidget& pack = *gems->gemWidgets[i].Get();
        EXPECT_EQ(pack.bonusObject.Get()->ActiveSelf(), i != 2) << i;
        EXPECT_EQ(pack.rewardText.Get()->gameObject()->ActiveSelf(), i == 2) << i;
    }
}

// Saved deals that name no known material or model, or fewer deals than buttons: those buttons
// hide, each logged; the others sell as saved.
TEST_F(CampHubShopGroups, ADealTheGameCannotSellHidesItsButton) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    const auto record = Project<IShopManager>().GetShopData();
    ASSERT_EQ(record->dailyMaterials.size(), 3U);
    record->dailyMaterials[1].key = "material_gone";
    record->dailyMaterials.pop_back();
    record->dailyEquipment[0].key = "equipment_gone";
    daily->UpdateAllButtons(true);
    EXPECT_TRUE(daily->MaterialButtons()[0]->gameObject()->ActiveSelf());
    EXPECT_FALSE(daily->MaterialButtons()[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(daily->MaterialButtons()[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(daily->EquipmentButtons()[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(daily->EquipmentButtons()[1]->gameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no known material: material_gone"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No daily material deal for Material3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no known equipment: equipment_gone"));
}

// The coin tiers grow with the different expedition levels done; a negative count is none.
TEST_F(CampHubShopGroups, TheCoinTiersGrowWithTheExpeditionLevelsDone) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    struct Case {
        int levels;
        int one;
        int two;
        int three;
    };
    const auto expeditions = Project<ISaveDataService>().LoadData<ExpeditionsSaveData>();
    for (const Case& c : std::vector<Case>{
             {0, 2000, 6000, 24000}, {10, 2500, 7500, 30000}, {-4, 2000, 6000, 24000}}) {
        expeditions->completedUniqueExpeditionsAmount = c.levels;
        coins->UpdateView();
        EXPECT_EQ(coins->firstTierButton.Get()->TargetPurchase()->rewardAmount, c.one) << c.levels;
        EXPECT_EQ(coins->secondTierButton.Get()->TargetPurchase()->rewardAmount, c.two);
        EXPECT_EQ(coins->secondTierButton.Get()->TargetPurchase()->costAmount, 90);
        EXPECT_EQ(coins->thirdTierButton.Get()->TargetPurchase()->rewardAmount, c.three);
        EXPECT_EQ(coins->thirdTierButton.Get()->TargetPurchase()->costAmount, 288);
    }
}

}  // namespace
}  // namespace game
