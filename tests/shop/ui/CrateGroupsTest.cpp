/*
 * Builds the supply crate group and the R grade group by hand and checks what their buttons ask
 * for, what their prices and counters read, and how a free claim changes the view. The fixture
 * binds its doubles in a container below the crate scope and makes both groups from it, while the
 * crate manager, the key inventory and the shop record come from the shop rig. Tests change the
 * inventory or open crates through that rig, then read the widgets' requests and texts. A view
 * follows an event by itself in some tests and is refreshed with UpdateView in others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/OpenCrateForFreeButton.h"
#include "shop/ui/RGradeGroup.h"
#include "shop/ui/RGradeOfferWidget.h"
#include "shop/ui/SupplyBoxWidget.h"
#include "shop/ui/SupplyBoxWidgetBetter.h"
#include "shop/ui/SupplyCrateGroup.h"
#include "support/FakeLocalization.h"
#include "support/FakeStore.h"
#include "tests/shop/crates/CrateOpeningRig.h"

namespace game::crate_opening_test {
namespace groups {

// Claims as the shop record holds them, renewed never; the timer names the claim and its
// renewal days.
class ClaimTimes final : public test_support::FakeStore {
public:
    explicit ClaimTimes(shop_manager_test::ShopManagerRig& shop) : shop_(shop) {}
    // The day count is ignored: once a claim is in the record it counts as waiting for good, so a
    // claimed crate cannot turn free again within a test.
    bool PurchaseTimeIsNotReset(const std::string& identifier, int) override {
        return shop_.Shop().FindPurchase(identifier) != nullptr;
    }
    std::string GetRemainingTimeString(const std::string& identifier, int days,
                                       engine::Color colour) override {
        // Without a claim there is no time to show, and the text is empty.
        if (shop_.Shop().FindPurchase(identifier) == nullptr) {
            return {};
        }
        // The text repeats the arguments, so a test can tell what the widget passed: days 7 for
        // better_crate_reward gives "RESETS_IN better_crate_reward 7", with " coloured" behind it
        // if the colour's alpha is not zero.
        return "RESETS_IN " + identifier + " " + std::to_string(days) +
               (colour.a == 0.0F ? "" : " coloured");
    }

private:
    shop_manager_test::ShopManagerRig& shop_;
};

// Texts with their values filled in.
class FilledTexts final : public test_support::FakeLocalization {
public:
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

// Both crate groups as the shop's page lays them out, over the real shop manager, its crates
// and soft purchases.
class CrateGroups : public CrateOpeningTest {
protected:
    CrateGroups() {
        groupScope->Bind<IPremiumFacade>().To<shop_manager_test::FakePremium>().FromInstance(
            shop.premium);
        groupScope->Bind<IStoreFacade>().To<ClaimTimes>().FromInstance(claims);
        groupScope->Bind<ILocalizationService>().To<FilledTexts>().FromInstance(texts);
        groupScope->Build();
        // Comes before the groups are made, because their texts show the crate manager's counters.
        // The texts are set here for the same reason: a test reads them right after construction,
        // without a refresh of its own.
        shop.shop.Crates().Initialize();
        texts.texts = {{"CRATE_SUPPLY_INFO", "better in {1}"},
                       {"CRATE_HEAVY_INFO_1", "powerful in {1}"},
                       {"CRATE_HEAVY_INFO_2", "R in {1}"}};
        Make(
            "SupplyCratesGroup",
            [&](engine::GameObject& object) {
                supply = object.AddComponent<SupplyCrateGroup>();
                supply->simpleBox = MakeBox<SupplyBoxWidget>(object, "SimpleBox");
                supply->betterBox = MakeBox<SupplyBoxWidgetBetter>(object, "BetterBox");
                supply->betterBox.Get()->openTimesText =
                    Child(object, "OpenTimes")->AddComponent<engine::Text>();
            },
            nullptr, *groupScope);
        Make(
            "RGradeCratesGroup",
            [&](engine::GameObject& object) {
                rGrade = object.AddComponent<RGradeGroup>();
                // The offer widget sits on a child of its own, and its buttons and texts hang
                // below that child rather than below the group.
                engine::GameObject* widget = Child(object, "Offer");
                offer = widget->AddComponent<RGradeOfferWidget>();
                offer->buyOneButton = OpenButton(*widget, "One");
                offer->buyTenButton = OpenButton(*widget, "Ten");
                offer->openTimesTextPowerful =
                    Child(*widget, "Powerful")->AddComponent<engine::Text>();
                offer->openTimesTextRGrade = Child(*widget, "RGrade")->AddComponent<engine::Text>();
                rGrade->offerWidget = offer;
            },
            nullptr, *groupScope);
    }

    CrateOpenButton* OpenButton(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* object = Child(parent, name);
        auto* button = object->AddComponent<CrateOpenButton>();
        button->priceText = Child(*object, name + "Price")->AddComponent<engine::Text>();
        return button;
    }
    // Makes one box with the parts both kinds share: a free button, a buy button and a timer. It
    // is a template so that the same wiring serves the plain box and the better one, and the
    // caller gets the exact type back.
    template <typename Box>
    Box* MakeBox(engine::GameObject& group, const std::string& name) {
        engine::GameObject* object = Child(group, name);
        auto* box = object->AddComponent<Box>();
        engine::GameObject* free = Child(*object, "Free");
        auto* freeButton = free->AddComponent<OpenCrateForFreeButton>();
        box->rewardShopButton = freeButton;
        box->purchaseShopButton = OpenButton(*object, "Buy");
        // Taken back from the box, so the buy button has to be assigned first; the free button
        // then points at the same crate button as the box.
        freeButton->crateOpenButton = box->purchaseShopButton;
        // The timer text gets a panel as its parent because the claim test checks the parent's
        // active state, not that of the text.
        engine::GameObject* panel = Child(*object, "TimerPanel");
        box->rewardTimerText = Child(*panel, "Timer")->AddComponent<engine::Text>();
        return box;
    }
    SupplyBoxWidget& Simple() { return *supply->simpleBox.Get(); }
    SupplyBoxWidgetBetter& Better() { return *supply->betterBox.Get(); }
    static std::string Price(const CrateOpenButton* button) {
        return button->priceText.Get()->GetText();
    }
    // Requests are mostly passed in as temporaries, so read the field within the same expression
    // instead of keeping the reference.
    static const PurchaseData& Paid(const CratePurchaseData& request) { return *request.shopData; }

    // The shop rig belongs to the base fixture, so it exists before this member and outlives it.
    ClaimTimes claims{shop};
    FilledTexts texts;
    // Declared after the doubles bound in it, so the container is destroyed first and its bound
    // instances are still alive while it goes.
    std::unique_ptr<engine::DiContainer> groupScope = crateScope->CreateSubContainer();
    SupplyCrateGroup* supply = nullptr;
    RGradeGroup* rGrade = nullptr;
    RGradeOfferWidget* offer = nullptr;
};

// Without a silver key the simple box costs the balance's 80 gems; a key arriving while the
// box shows switches it to the key at once. The better box always asks a gold key.
TEST_F(CrateGroups, TheBoxesPriceByTheirKeys) {
    EXPECT_EQ(Paid(Simple().CrateRequest()).paymentTypeId, PaymentTypeId::HardCurrency);
    EXPECT_EQ(Paid(Simple().CrateRequest()).costAmount, 80);
    EXPECT_EQ(Paid(Simple().CrateRequest()).purchaseGuid, "simple_crate");
    EXPECT_EQ(Price(Simple().purchaseShopButton.Get()), "80");
    // The amount is raised first and the event second, so a listener that reads the inventory
    // finds the new key. UpdateView is not called: the switch to "1/1", one key held of one
    // needed, has to come from the event.
    shop.inventory.GetResource("currency_key_silver")->Add(1, "test");
    shop.inventory.OnResourceAdded().Raise(*shop.inventory.GetResource("currency_key_silver"), 1);
    EXPECT_EQ(Paid(Simple().CrateRequest()).paymentTypeId, PaymentTypeId::SilverKey);
    EXPECT_EQ(Price(Simple().purchaseShopButton.Get()), "1/1");

    // With no gold key the box still asks for one and reads "0/1"; it does not fall back to gems
    // as the simple box does. With three keys it reads "3/1".
    for (int goldKeys : {0, 3}) {
        shop.SetAmount("currency_key_gold", goldKeys);
        Better().UpdateView();
        EXPECT_EQ(Paid(Better().CrateRequest()).paymentTypeId, PaymentTypeId::GoldKey);
        EXPECT_EQ(Paid(Better().CrateRequest()).costAmount, 1);
        EXPECT_EQ(Price(Better().purchaseShopButton.Get()), std::to_string(goldKeys) + "/1");
    }
    EXPECT_EQ(Simple().CrateRequest().challengeTrigger, ChallengeTrigger::Open_Normal_Crate);
    EXPECT_EQ(Better().CrateRequest().challengeTrigger, ChallengeTrigger::Open_Better_Crate);
    EXPECT_EQ(Better().CrateRequest().crateType, CrateType::Better);
}

// Platinum keys pay for a count only when they cover it; gems pay otherwise.
TEST_F(CrateGroups, TheRGradeCratesPayWithKeysOnlyWhenTheyCoverTheCount) {
    struct Case {
        int keys;
        PaymentTypeId one;
        int oneCost;
        PaymentTypeId ten;
        int tenCost;
    };
    const auto gems = PaymentTypeId::HardCurrency;
    const auto keys = PaymentTypeId::PlatinumKey;
    // Nine keys cover one crate but not ten, so one costs 1 key while ten cost 2700 gems; the
    // tenth key turns the second price into 10 keys. The 2700 is 300 less than ten single crates
    // at 300 gems.
    for (const Case& c : {Case{0, gems, 300, gems, 2700}, Case{9, keys, 1, gems, 2700},
                          Case{10, keys, 1, keys, 10}}) {
        shop.SetAmount("currency_key_platinum", c.keys);
        rGrade->UpdateView();
        EXPECT_EQ(Paid(offer->OneRequest()).paymentTypeId, c.one) << c.keys;
        EXPECT_EQ(Paid(offer->OneRequest()).costAmount, c.oneCost) << c.keys;
        EXPECT_EQ(Paid(offer->TenRequest()).paymentTypeId, c.ten) << c.keys;
        EXPECT_EQ(Paid(offer->TenRequest()).costAmount, c.tenCost) << c.keys;
        // Ten purchases are registered whether keys or gems pay.
        EXPECT_EQ(Paid(offer->TenRequest()).purchaseRegisterCount, 10);
    }
    EXPECT_EQ(offer->TenRequest().count, 10);
    EXPECT_EQ(offer->OneRequest().crateType, CrateType::Best);
    EXPECT_EQ(offer->OneRequest().challengeTrigger, ChallengeTrigger::None);
}

// A claimed free crate hides its button and shows the time to the renewal (one day for the
// simple box, seven for the better), without colour; the claim opens the box's crate.
TEST_F(CrateGroups, AClaimedFreeCrateShowsItsRenewalTimer) {
    shop.premium.rewardForFree = true;
    EXPECT_TRUE(Simple().rewardShopButton.Get()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Simple().rewardTimerText.Get()->transform()->Parent()->gameObject()->ActiveSelf());
    // Doubles as the position in the click order: the first opening has to be the simple crate and
    // the second the better one, so the boxes below must be clicked in that order. The handler
    // holds this local by reference, which means the openings have to end inside the test body.
    int opened = 0;
    shop.shop.Crates().OnCratePurchased().Subscribe(
        [&](const CratePurchaseData& data, const IShopCrateManager::OpenedItems& items) {
            EXPECT_EQ(items.size(), 1U);
            EXPECT_EQ(data.crateType, opened == 0 ? CrateType::Simple : CrateType::Better);
            ++opened;
        });
    // The cast gives both entries the same pointer type, which the braced list needs for its type
    // to be deduced.
    for (SupplyBoxWidget* box : {&Simple(), static_cast<SupplyBoxWidget*>(&Better())}) {
        box->rewardShopButton.Get()->ForceClick();
        EXPECT_FALSE(box->rewardShopButton.Get()->gameObject()->ActiveSelf());
        EXPECT_TRUE(box->rewardTimerText.Get()->transform()->Parent()->gameObject()->ActiveSelf());
    }
    // The condition stays false, so the wait can end on its 0.1 limit alone; the openings are
    // counted after it.
    RunUntil([] { return false; }, 0.1F);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Simple().rewardTimerText.Get()->GetText(), "RESETS_IN simple_crate_reward 1");
    EXPECT_EQ(Better().rewardTimerText.Get()->GetText(), "RESETS_IN better_crate_reward 7");
    ASSERT_EQ(shop.inventory.items.size(), 2U) << "the free crates' items";
}

// After each opening the texts of openings left read the crate manager's new counters.
TEST_F(CrateGroups, TheCounterTextsFollowEachOpening) {
    // Reads the widgets anew at each call, so the same lambda serves before and after the
    // openings.
    const auto texts = [&] {
        return std::vector<std::string>{Better().openTimesText.Get()->GetText(),
                                        offer->openTimesTextPowerful.Get()->GetText(),
                                        offer->openTimesTextRGrade.Get()->GetText()};
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"better in 5", "powerful in 10", "R in 50"}));
    // Kept in a variable because the manager takes the request by pointer.
    CratePurchaseData better = Better().CrateRequest();
    shop.shop.Crates().HandleCratePurchasing(&better);
    CratePurchaseData best = offer->OneRequest();
    shop.shop.Crates().HandleCratePurchasing(&best);
    const ShopSaveData& record = shop.Shop();
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "better in " + std::to_string(record.opensLeftUntilPowerfulBetterCrate),
                           "powerful in " + std::to_string(record.opensLeftUntilPowerfulBestCrate),
                           "R in " + std::to_string(record.opensLeftUntilRPowerfulBestCrate)}));
    // One better and one best crate were opened, and the R counter went from 50 to 49: it counts
    // the best crate and leaves the better one out. The comparison above takes its numbers from
    // the record, so this line is the one that pins a fixed value.
    EXPECT_EQ(record.opensLeftUntilRPowerfulBestCrate, 49);
}

}  // namespace groups
}  // namespace game::crate_opening_test
