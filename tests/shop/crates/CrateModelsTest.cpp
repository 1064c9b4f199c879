/*
 * Tests the crate models and the buttons around them: which look the factory loads, how a crate's
 * view plays or skips its opening, how the confirmation panel runs its request, and what a free
 * crate reports. The factory tests use an asset source that records each load and returns nothing,
 * so no real model is needed. The view tests attach short clips of known length and let scene time
 * pass. The free crate test pays by VIP or by a fake ad and reads the result from the analytics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "shop/crates/CrateConfirmationWidget.h"
#include "shop/crates/CrateOpenButton.h"
#include "shop/crates/CrateView.h"
#include "shop/crates/OpenCrateForFreeButton.h"
#include "shop/crates/ShopCrateFactory.h"
#include "shop/ui/ShopDialog.h"
#include "support/ClipOfLength.h"
#include "support/NoAssets.h"
#include "tests/shop/crates/CrateOpeningRig.h"
#include "ui/core/Button.h"

namespace game::crate_opening_test {
namespace models {

// Loads that answer at once with nothing, each key kept in order.
class RecordingAssets final : public test_support::NoAssets {
public:
    // The task is already finished when returned, so callers can read its result without running
    // frames. Key and category are appended together, which keeps the two lists in step unless a
    // test clears one.
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken) override {
        loads.push_back(key);
        categories.push_back(category);
        return engine::Task<engine::LoadedAsset>::FromResult({});
    }
    std::vector<std::string> loads;
    std::vector<std::string> categories;
};

using CrateModels = CrateOpeningTest;

// Each kind's look, and the one load per kind in the common category.
TEST_F(CrateModels, EachKindLoadsItsLookInTheCommonCategory) {
    // Declared before the factory that uses it, so it is destroyed after it.
    RecordingAssets assets;
    ShopCrateFactory factory(assets, ui);
    // The last case casts a bare 40 to the type to show that a value outside the listed names gets
    // the BestCrate look.
    const std::vector<std::pair<CrateType, std::string>> cases = {
        {CrateType::Simple, "SimpleCrate"},
        {CrateType::FineCrate, "SimpleCrate"},
        {CrateType::Better, "BetterCrate"},
        {CrateType::GreatCrate, "BetterCrate"},
        {CrateType::Best, "BestCrate"},
        {CrateType::PowerfulCrate, "BestCrate"},
        {CrateType::R_PowerfulCrate, "BestCrate"},
        {static_cast<CrateType>(40), "BestCrate"},
    };
    engine::LogCapture log;
    for (const auto& [type, key] : cases) {
        // Clearing the keys per case proves one load for each kind. The categories are left to
        // grow and are compared once at the end, eight entries for eight cases.
        assets.loads.clear();
        EXPECT_EQ(factory.CreateCrate(type).Result(), nullptr) << "no template in this catalog";
        EXPECT_EQ(assets.loads, std::vector<std::string>{key}) << static_cast<int>(type);
    }
    EXPECT_EQ(assets.categories, std::vector<std::string>(cases.size(), "common"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "The crate model BestCrate has no CrateView"));
}

// Every opening of the shop preloads the three looks in order; other dialogs preload nothing,
// and a disposed factory no longer listens.
TEST_F(CrateModels, EachShopOpeningPreloadsTheThreeLooks) {
    RecordingAssets assets;
    ShopCrateFactory factory(assets, ui);
    // Keeps both dialogs from waking during the test; they serve just as arguments of the opened
    // event.
    auto dormant = scene.GetWorld().Dormant();
    auto* shopDialog = scene.AddRect("ShopDialog").gameObject()->AddComponent<ShopDialog>();
    auto* otherDialog = scene.AddRect("OtherDialog").gameObject()->AddComponent<Dialog>();
    ui.OnDialogOpened().Raise(*otherDialog);
    EXPECT_TRUE(assets.loads.empty());
    ui.OnDialogOpened().Raise(*shopDialog);
    // The second opening loads the three looks again instead of relying on the first, which gives
    // 3 + 3 = 6 keys.
    ui.OnDialogOpened().Raise(*shopDialog);
    const std::vector<std::string> three = {"SimpleCrate", "BetterCrate", "BestCrate"};
    std::vector<std::string> twice = three;
    twice.insert(twice.end(), three.begin(), three.end());
    EXPECT_EQ(assets.loads, twice);
    factory.Dispose();
    ui.OnDialogOpened().Raise(*shopDialog);
    // The count stays at 6 after Dispose; a factory still listening would have made it 9.
    EXPECT_EQ(assets.loads.size(), 6U);
}

// Builds a crate view with an opening clip of 1 s and a shake of 0.3 s, its sounds and two
// effects. The test's running times are chosen against these lengths, so change them together.
class CrateViewTest : public CrateOpeningTest {
protected:
    CrateViewTest() {
        Make(
            "Crate",
            [&](engine::GameObject& object) {
                view = object.AddComponent<CrateView>();
                auto* player = Child(object, "Model")->AddComponent<engine::LegacyAnimation>();
                view->openClip = test_support::ClipOfLength("Crate_Open", 1.0F).clip;
                view->shakeClip = test_support::ClipOfLength("Crate_Shake", 0.3F).clip;
                // The player gets the same two clips the view refers to, so that it can play them.
                player->clips = {view->openClip, view->shakeClip};
                view->animation = player;
                // Walks over the addresses of the view's two effect fields, so the loop body fills
                // the fields themselves. Both effects start switched off, which lets the test see
                // which one the view turns on.
                for (auto* vfx : {&view->idleVfx, &view->openVfx}) {
                    engine::GameObject* effect = Child(object, "Vfx");
                    *vfx = effect->AddComponent<engine::ParticleSystem>();
                    effect->SetActive(false);
                }
                view->openSE = "Sound crateOpen";
                view->shakeSE = "Sound crateShake";
            },
            nullptr, *crateScope);
    }
    CrateView* view = nullptr;
};

// An opening left alone ends once with its completion; a tap before the clip ends skips to
// the opened look with a shake, and the completion never comes.
TEST_F(CrateViewTest, ASkipBeforeTheClipEndsShakesAndNeverCompletes) {
    int completed = 0;
    view->Play([&] { ++completed; });
    EXPECT_FALSE(view->IsOpened());
    EXPECT_TRUE(view->animation.Get()->IsPlaying("Crate_Open"));
    EXPECT_EQ(sounds.Plays("Sound crateOpen"), 1);
    // The condition is never true, so this just lets 0.3 s pass, well inside the 1 s clip.
    RunUntil([] { return false; }, 0.3F);
    view->Skip();
    EXPECT_TRUE(view->IsOpened());
    EXPECT_TRUE(view->animation.Get()->IsPlaying("Crate_Shake"));
    EXPECT_EQ(sounds.Plays("Sound crateShake"), 1);
    EXPECT_TRUE(view->idleVfx.Get()->gameObject()->ActiveSelf());
    EXPECT_FALSE(view->openVfx.Get()->gameObject()->ActiveSelf());
    // The clip had 0.7 s left, so 2 s is ample time for a completion that the skip failed to drop.
    RunUntil([] { return false; }, 2.0F);
    EXPECT_EQ(completed, 0);

    // The same view plays again after a skip, so a skip must not block later openings.
    view->Play([&] { ++completed; });
    EXPECT_TRUE(RunUntil([&] { return completed > 0; }, 2.0F));
    // A further second after the completion would reveal a second call.
    RunUntil([] { return false; }, 1.0F);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(view->IsOpened());
    view->PlayOpenVfx();
    EXPECT_TRUE(view->openVfx.Get()->gameObject()->ActiveSelf());
}

// Confirming runs the request once and hides the panel; cancelling only hides it.
TEST_F(CrateModels, TheConfirmationRunsItsRequestOnlyWhenConfirmed) {
    uiTexts.untranslatedPrefix = "";
    CrateConfirmationWidget& panel = *MakeOpenButton(nullptr, true).confirmationWidget.Get();
    for (const bool confirm : {true, false}) {
        int ran = 0;
        // Setup hands over a new request and shows the panel again, so one panel serves both
        // rounds.
        panel.Setup(300, [&] { ++ran; });
        EXPECT_TRUE(panel.gameObject()->ActiveSelf());
        EXPECT_EQ(panel.countText.Get()->GetText(), "CRATE_CONFIRMATION");
        (confirm ? panel.confirmButton : panel.cancelButton).Get()->ForceClick();
        EXPECT_FALSE(panel.gameObject()->ActiveSelf()) << confirm;
        EXPECT_EQ(ran, confirm ? 1 : 0);
        // ForceClick still reaches the button of a hidden panel, so the count must hold: 1 after
        // confirming, 0 after cancelling.
        panel.confirmButton.Get()->ForceClick();
        EXPECT_EQ(ran, confirm ? 1 : 0) << "a hidden panel's request is gone";
    }
}

// The free crate reports its opening once the ad (or VIP) paid: the box's crate, the payment
// kind and nothing spent; a failed ad reports nothing.
TEST_F(CrateModels, AFreeCrateReportsHowItWasPaidWithNothingSpent) {
    // A further child container adds the premium service for the free button; it is built before
    // Make injects from it.
    auto freeScope = crateScope->CreateSubContainer();
    freeScope->Bind<IPremiumFacade>().To<shop_manager_test::FakePremium>().FromInstance(
        shop.premium);
    freeScope->Build();
    CrateOpenButton& paid = MakeOpenButton(nullptr, false);
    CratePurchaseData box = Bought(PaymentTypeId::HardCurrency, 80, 1);
    // The crate type is set on the paid button's box, and the free button's report is expected to
    // carry it.
    box.crateType = CrateType::Simple;
    paid.Setup(box);
    OpenCrateForFreeButton* free = nullptr;
    Make(
        "Free",
        [&](engine::GameObject& object) {
            free = object.AddComponent<OpenCrateForFreeButton>();
            // Linked while the object is being built, before it is injected.
            free->crateOpenButton = &paid;
        },
        nullptr, *freeScope);
    PurchaseData claim;
    claim.purchaseGuid = "simple_crate_reward";
    claim.paymentTypeId = PaymentTypeId::RewardAd;
    claim.costAmount = 1;
    claim.iapBundle = "AD_REWARDED_FREE_SUPPLY";
    free->SetTargetPurchase(claim);

    struct Case {
        bool vip;
        bool watched;
        PaymentTypeId reported;
    };
    // The unwatched ad comes before the watched one, so the last case also shows that a failed ad
    // leaves the button usable.
    for (const Case& c :
         {Case{true, true, PaymentTypeId::RewardAdVip}, Case{false, false, PaymentTypeId::RewardAd},
          Case{false, true, PaymentTypeId::RewardAd}}) {
        analytics.opened.clear();
        // Set before the click, because the click decides whether an ad is shown.
        shop.premium.rewardForFree = c.vip;
        free->ForceClick();
        // A VIP claim finishes within the click, so there is no ad to answer.
        if (!c.vip) {
            ASSERT_TRUE(shop.ads.pending) << "the ad is shown";
            EXPECT_EQ(shop.ads.placements.back(), "AD_REWARDED_FREE_SUPPLY");
            shop.ads.Finish(c.watched);
        }
        // The payment kind is known even when the ad failed, so it is checked before the failed
        // case leaves the loop.
        EXPECT_EQ(free->PaymentType(), c.reported);
        if (!c.watched) {
            EXPECT_TRUE(analytics.opened.empty());
            continue;
        }
        ASSERT_EQ(analytics.opened.size(), 1U);
        EXPECT_EQ(analytics.opened[0].crateType, static_cast<int>(CrateType::Simple));
        EXPECT_EQ(analytics.opened[0].paymentType, static_cast<int>(c.reported));
        EXPECT_EQ(analytics.opened[0].openedCrates, 1);
        // The paid box was set up with gems and 80, and the claim has a cost of 1, yet neither may
        // appear as spent.
        EXPECT_EQ(analytics.opened[0].spentResources, 0);
    }
}

}  // namespace models
}  // namespace game::crate_opening_test
