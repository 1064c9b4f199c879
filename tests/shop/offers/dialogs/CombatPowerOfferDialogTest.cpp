/*
 * Drives the combat-power offer from its creation by the offers factory to the dialog's pages and
 * purchase button. Purchases already made are recorded in the offers rig and decide which packs
 * get a page. Clicks go to a separate priced store, which holds a request until the test answers
 * it. The clock is also the test's own, so the end of the offer's run is reached by moving the
 * time and ticking the dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shop/offers/IOffer.h"
#include "shop/offers/IOffersFactory.h"
#include "shop/offers/OffersFactory.h"
#include "shop/offers/dialogs/combat/CombatPowerOfferDialog.h"
#include "shop/offers/ui/OfferPaginationWidget.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "tests/shop/offers/dialogs/ResourceOfferRig.h"
#include "tests/shop/offers/ui/OfferUiRig.h"
#include "tests/shop/offers/ui/OfferWidgetDoubles.h"
#include "ui/core/Button.h"

namespace game::offers_test {
namespace combat_power {

using engine::LogLevel;
using P = StoreProductTypeId;

// The combat-power offer as its template holds it, shown by the offer kind over the shipped
// products and records.
class CombatPowerDialog : public ResourceOfferRig {
protected:
    CombatPowerDialog() : pool(scene), services(offers) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("CombatPowerOfferDialog");
        root.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = root.gameObject()->AddComponent<CombatPowerOfferDialog>();
        dialog->headerText =
            scene.AddRect("Header", &root).gameObject()->AddComponent<engine::Text>();
        buy = scene.AddRect("Buy", &root).gameObject()->AddComponent<OfferPurchaseButton>();
        // The button works on the priced store and not on the rig's store, so its requests are
        // found in store.requested.
        buy->Construct(store, texts, ui);
        dialog->purchaseButton = buy;
        engine::RectTransform& pages = scene.AddRect("Pages", &root);
        pagination = pages.gameObject()->AddComponent<OfferPaginationWidget>();
        pagination->Construct(pool);
        pagination->previousButton =
            scene.AddRect("Previous", &pages).gameObject()->AddComponent<Button>();
        pagination->nextButton = scene.AddRect("Next", &pages).gameObject()->AddComponent<Button>();
        dialog->paginationWidget = pagination;
        engine::RectTransform& rewards = scene.AddRect("Rewards", &root);
        auto* grid = rewards.gameObject()->AddComponent<OfferRewardsGridWidget>();
        grid->Construct(pool);
        grid->content = &scene.AddRect("Content", &rewards);
        dialog->rewardGridWidget = grid;
        // The base dialog and the combat-power part are supplied by separate calls. The first
        // hands over the rig's clock, which the closing test moves.
        dialog->OfferDialog::Construct(ui, offers.time);
        dialog->ConstructCombatPower(services, texts, ui);
        ui.Register(*dialog);
        // The dialog starts hidden, so a test that finds it active knows that the offer opened it.
        root.gameObject()->SetActive(false);

        offers.Bind(kinds);
        // All bindings have to be in place before Build, since Show resolves the factory from the
        // finished container.
        kinds.BindInterfacesTo<OffersFactory>();
        kinds.Build();
    }

    void Show() {
        kinds.Resolve<IOffersFactory>().CreateOffer(CombatPowerOfferDialog::kOffer)->ShowOffer();
        // Continuations still queued are run here, so that deferred steps of the showing are done
        // before the test looks at the dialog.
        engine::TaskScheduler::Current().RunContinuations();
    }
    // The product is read from the purchase button, so it is the one a click would buy on the
    // current page. A button without a config gives Unknown.
    P Shown() const { return buy->Config() != nullptr ? buy->Config()->type : P::Unknown; }
    bool NextShown() const { return pagination->nextButton->gameObject()->ActiveSelf(); }
    bool PreviousShown() const { return pagination->previousButton->gameObject()->ActiveSelf(); }

    offers_ui_test::CountingPool pool;
    offers_ui_test::RigServices services;
    // Purchase counts live in the offers rig and not in this store. A test that answers a request
    // with success must also call offers.Buy, or the pack would still count as unbought.
    offers_ui_test::PricedStore store;
    engine::DiContainer kinds;
    CombatPowerOfferDialog* dialog = nullptr;
    OfferPurchaseButton* buy = nullptr;
    OfferPaginationWidget* pagination = nullptr;
};

TEST_F(CombatPowerDialog, ThreeUnboughtPacksArePagedWithDotsAndTheLastPageHasNoNext) {
    // With packs 02 and 04 bought, 01, 03 and 05 remain. The pages keep that order and skip the
    // gaps.
    offers.Buy(P::CombatPower_02, 1);
    offers.Buy(P::CombatPower_04, 1);
    Show();
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->Configs().size(), 3U);
    EXPECT_EQ(pagination->Bubbles().size(), 3U);
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(PreviousShown());
    EXPECT_EQ(Shown(), P::CombatPower_01);
    EXPECT_EQ(dialog->headerText.Get()->GetText(), "NOT_ENOUGH_COMBAT_POWER");

    pagination->Next();
    EXPECT_EQ(Shown(), P::CombatPower_03);
    pagination->Next();
    EXPECT_EQ(Shown(), P::CombatPower_05);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(PreviousShown());
}

TEST_F(CombatPowerDialog, ASuccessClosesItAndTheNextShowingPagesOnlyWhatIsLeft) {
    offers.Buy(P::CombatPower_01, 1);
    offers.Buy(P::CombatPower_02, 1);
    Show();
    ASSERT_EQ(dialog->Configs().size(), 3U);
    // Packs 01 and 02 are bought, so the first page holds 03 and the click requests that one.
    buy->ClickPerformed();
    ASSERT_EQ(store.requested, std::vector<P>{P::CombatPower_03});
    // The purchase is recorded before the store answers, so the count is already right when the
    // dialog reacts. The second showing then has 5 - 3 = 2 packs left.
    offers.Buy(P::CombatPower_03, 1);
    store.Answer(PurchaseResult::Success);
    EXPECT_FALSE(dialog->IsActive());

    Show();
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->Configs().size(), 2U);
    EXPECT_EQ(pagination->Bubbles().size(), 2U);
}

TEST_F(CombatPowerDialog, ItClosesOnceItsRunIsOverAndAnEmptyListOpensNothing) {
    // The offer's run has to be entered in the saves before the showing, as the dialog's Tick
    // closes it by that run.
    offers.offerSaves.AddLimitedOffer(CombatPowerOfferDialog::kOffer);
    Show();
    ASSERT_TRUE(dialog->IsActive());
    dialog->Tick();
    EXPECT_TRUE(dialog->IsActive()) << "the run has just started";
    // Moving the clock closes nothing by itself. The dialog notices at its next Tick, and 25 hours
    // are enough to be past the run's end.
    offers.time.now = offers.time.now + engine::TimeSpan::FromHours(25);
    dialog->Tick();
    EXPECT_FALSE(dialog->IsActive());

    engine::LogCapture log;
    // The dialog is already closed here. Opening it with no packs must leave it so and log the
    // error.
    dialog->Open({});
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No configs found for offer type: CombatPower"));
}

}  // namespace combat_power
}  // namespace game::offers_test
