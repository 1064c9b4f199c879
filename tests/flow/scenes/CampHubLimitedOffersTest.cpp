/*
 * Opens the camp's limited offers through the offer facade and checks their dialogs, countdowns,
 * stored runs and HUD entry. Each test first stores a player with chosen objectives done and boots
 * the hub, then shows an offer directly or lets an objective's trigger do it. The shop save's list
 * of runs is the shared state: the tests read it, shorten a run in it or fill it before the start.
 * Dialogs are found by type name, and frames are stepped after each action because the UI responds
 * over several frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/StoreProductConfig.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/utils/TimeHelper.h"
#include "objectives/Objective.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "shop/offers/triggers/ShowOfferOnObjective.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"
#include "world/map/BunkerMapChunk.h"

namespace game {
namespace {

constexpr const char* kOpenGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
// These numbers tie in with the dialog table of the first test, which starts at kind 12: 13 is its
// second entry, the garage dialog, and 15 its fourth, the electrify dialog.
constexpr OfferTypeId kGarage{13};
constexpr OfferTypeId kElectrify{15};

// The camp's limited offers through the game's own facade and UI.
class CampHubLimitedOffers : public session_test::HubStage {
protected:
    // Null when there is no UI manager, when no dialog has that name, or when the one found is not
    // a limited offer dialog. The namespace is part of the lookup name, so callers pass the bare
    // class name.
    AbstractLimitedOfferDialog* DialogNamed(const std::string& type) {
        IUIManager* ui = Project<UIManagerProvider>().UIManager;
        return ui != nullptr
                   ? dynamic_cast<AbstractLimitedOfferDialog*>(ui->FindDialogNamed("game::" + type))
                   : nullptr;
    }
    std::string TimerText(const AbstractLimitedOfferDialog& dialog) {
        const OfferTimerWidget* timer = dialog.timerWidget.Get();
        const engine::Text* text = timer != nullptr ? timer->timerText.Get() : nullptr;
        return text != nullptr ? text->GetText() : "no timer";
    }
    std::string ZeroText() {
        // Formats an empty time span with the game's own helper and localization, so the expected
        // text follows the wording in use instead of being written out here.
        return Helper::Time().ConvertTimeSpanToFancyString({}, Project<ILocalizationService>());
    }
    // The log's shop lines, for a failure's message.
    std::string ShopLog() const {
        std::string lines;
        for (const engine::LogEntry& entry : log.Entries()) {
            // The first letters are left off so that both capitalised and lower-case words match.
            if (entry.message.find("urchase") != std::string::npos ||
                entry.message.find("ffer") != std::string::npos) {
                lines += entry.message + "\n";
            }
        }
        return lines;
    }
    // Returns a pointer into the loaded shop record itself, so a change made through it is seen by
    // the game. It is good only while the list stays unchanged, and null means that the kind has
    // no run stored.
    ShopLimitedOfferInfo* Run(OfferTypeId kind) {
        const std::string id = Project<IOfferServices>().Info().GetOfferIdentifier(kind);
        for (ShopLimitedOfferInfo& run :
             Project<ISaveDataService>().LoadData<ShopSaveData>()->limitedOffers) {
            if (run.uniqueId == id) {
                return &run;
            }
        }
        return nullptr;
    }
};

TEST_F(CampHubLimitedOffers, EachKindOpensItsOwnDialogLaidOutForItsPack) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    // The order matters: entry kind - 12 belongs to that kind, so the 14 names cover 12 to 25. A
    // new kind needs its name at the matching place and a wider loop.
    const char* dialogs[] = {
        "RapidProgressionOfferDialog", "GarageOfferDialog",        "RadioOfferDialog",
        "ElectrifyOfferDialog",        "TrainOfferDialog",         "WingRepairOfferDialog",
        "PlaneEngine01OfferDialog",    "PlaneEngine02OfferDialog", "WaterPumpOfferDialog",
        "GeneratorOfferDialog",        "ForkliftOfferDialog",      "FuelTruckOfferDialog",
        "ChemicalHoseOfferDialog",     "MakeshiftLiftOfferDialog"};
    for (int kind = 12; kind <= 25; ++kind) {
        const std::string name = dialogs[kind - 12];
        AbstractLimitedOfferDialog* dialog = DialogNamed(name);
        ASSERT_NE(dialog, nullptr) << name << " is placed in the camp's UI";
        EXPECT_EQ(dialog->OfferType(), OfferTypeId{kind});
        // Showing the offer is also what starts its run, which the countdown and the facade are
        // asked about below.
        Project<IOfferFacade>().ShowOffer(OfferTypeId{kind});
        Frames(3);
        ASSERT_TRUE(dialog->IsActive()) << name;
        const StoreProductConfig* product = dialog->purchaseButton->Config();
        ASSERT_NE(product, nullptr) << name;
        const std::size_t rewards = product->rewardPacks.size();
        EXPECT_EQ(dialog->rewardsGridWidget->GetRewardPackWidgets().size(), rewards) << name;
        // Up to six rewards are laid out three to a row, more than six four to a row.
        EXPECT_EQ(dialog->gridLayoutGroup->ConstraintCount(), rewards <= 6 ? 3 : 4) << name;
        EXPECT_NE(TimerText(*dialog), ZeroText()) << name << ": its run counts down";
        EXPECT_TRUE(Project<IOfferFacade>().IsLimitedOfferStarted(OfferTypeId{kind})) << name;
        // Each dialog is closed before the next kind is shown, so the next round starts without
        // it.
        dialog->secondaryCloseButton->ForceClick();
        Frames(3);
        EXPECT_FALSE(dialog->IsActive()) << name << " closes from the layout's close button";
    }
    // Pins one pack to the four-column case, so that layout is checked even if the other packs all
    // have six rewards or fewer.
    EXPECT_EQ(DialogNamed("GarageOfferDialog")->gridLayoutGroup->ConstraintCount(), 4)
        << "the garage pack's seven rewards";
}

TEST_F(CampHubLimitedOffers, ARunEndingWhileItsDialogIsOpenLeavesItOpenAtZeroAndBuyable) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    Project<IOfferFacade>().ShowOffer(kGarage);
    Frames(3);
    AbstractLimitedOfferDialog* dialog = DialogNamed("GarageOfferDialog");
    ASSERT_TRUE(dialog->IsActive());
    ShopLimitedOfferInfo* run = Run(kGarage);
    ASSERT_NE(run, nullptr);
    const std::int64_t end = run->endTime;
    // Moves the end of the running offer to one second from now, so the test need not wait out its
    // real length. The dialog is already open and has to pick up the change from the record.
    run->endTime = Project<ITimeService>().Now().ToUnixSeconds() + 1;
    Frames(150);
    EXPECT_TRUE(dialog->IsActive()) << "running out does not close it";
    EXPECT_EQ(TimerText(*dialog), ZeroText());
    // More frames after the end would reveal a timer that goes on below zero or starts over.
    Frames(30);
    EXPECT_EQ(TimerText(*dialog), ZeroText()) << "and it stays at zero";
    // The facade no longer offers the pack, yet the open dialog must still pass a purchase click
    // on to the store.
    EXPECT_FALSE(Project<IOfferFacade>().CanBeDisplayed(kGarage));

    // Without a signed-in account the store refuses at its account refresh: the click asked it.
    dialog->purchaseButton->ClickPerformed();
    Frames(5);
    EXPECT_TRUE(log.Contains("Refreshing the account for a purchase")) << ShopLog();
    // The run had a real end time before the test overwrote it.
    EXPECT_NE(end, 0);
}

TEST_F(CampHubLimitedOffers, AnObjectiveDoneBeforeTheLoadShowsItsPackOnceThePlayerSteers) {
    // The bunker objective is stored as done, so nothing completes it during play; the trigger has
    // to notice it after the load.
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor, BunkerMapChunk::kBunkerObjectiveGuid}));
    AbstractLimitedOfferDialog* dialog = DialogNamed("ElectrifyOfferDialog");
    ASSERT_NE(dialog, nullptr);
    IInputService& input = Project<IInputService>();
    // Cleared before any frame runs, so the long wait shows that time alone does not open the
    // pack.
    input.SetInputChanged(false);
    Frames(300);
    EXPECT_FALSE(dialog->IsActive()) << "the player has not steered yet";
    input.SetInputChanged(true);
    Frames(100);
    EXPECT_FALSE(dialog->IsActive()) << "1 s, input on, 1 s more";
    // The two checks bracket the delay: still closed 100 frames after steering begins, open by
    // 140. A change to the trigger's waiting time has to move both counts.
    Frames(40);
    EXPECT_TRUE(dialog->IsActive());
    dialog->Close();

    ASSERT_TRUE(Project<IOfferFacade>().IsLimitedOfferStarted(kElectrify));

    auto* trigger = Named<ShowOfferOnObjective>("BunkerLightObjective");
    auto* objective = Named<Objective>("BunkerLightObjective");
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(objective, nullptr);
    // Raises the start event by hand on the objective the trigger sits with. As the run already
    // exists, the trigger must not queue another showing.
    objective->OnObjectiveStarted().Raise(objective->Id());
    EXPECT_FALSE(trigger->ShowPending()) << "its run has started: a new start waits for nothing";
}

// The garage pack is expandable: its first close gives the HUD's offer panel its entry, a
// second showing and close adds no other.
TEST_F(CampHubLimitedOffers, ClosingTheGaragePackTwiceLeavesOneEntryInTheHudsOfferPanel) {
    ASSERT_NO_FATAL_FAILURE(Boot({kOpenGarageDoor}));
    auto* hud = Project<UIManagerProvider>().UIManager->GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    ExpandableOfferWidget* panel = hud->GetExpandableOfferWidget();
    ASSERT_NE(panel, nullptr);
    AbstractLimitedOfferDialog* dialog = DialogNamed("GarageOfferDialog");
    for (int showing = 0; showing < 2; ++showing) {
        Project<IOfferFacade>().ShowOffer(kGarage);
        Frames(3);
        ASSERT_TRUE(dialog->IsActive()) << showing;
        dialog->secondaryCloseButton->ForceClick();
        // The wait is longer than after opening, to give the panel time to take in its entry once
        // the dialog has closed.
        Frames(30);
    }
    EXPECT_EQ(panel->OfferButtons().size(), 1U);
    // Size and key together show that the second round reused the garage entry and did not add or
    // replace one.
    EXPECT_TRUE(panel->OfferButtons().contains(kGarage));
}

TEST_F(CampHubLimitedOffers, AnObjectiveDoneBeforeTheLoadShowsNothingWhenItsRunStartedBefore) {
    StoreEveryRecord();
    StoreHubPlayer({kOpenGarageDoor, BunkerMapChunk::kBunkerObjectiveGuid});
    ShopSaveData shop;
    shop.limitedOffers.push_back({"com.dunmarrow.game.electrify_offer", 1, 0});
    engine::WriteBatch batch;
    // Written last, so this record stands over whatever the two calls above stored under the same
    // key. It must be in place before Start, which is why the steps are spelled out here instead
    // of using Boot.
    batch.SetString(ShopSaveData::Type().Key(), ShopSaveData::Type().Write(shop));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Confirms that the stored identifier really is the electrify offer's. With another one the
    // trigger would see no earlier run and the checks below would test something else.
    ASSERT_TRUE(Project<IOfferFacade>().IsLimitedOfferStarted(kElectrify));
    Project<IInputService>().SetInputChanged(true);
    // Well past the 140 frames within which the pack opens when it has no earlier run.
    Frames(300);
    auto* trigger = Named<ShowOfferOnObjective>("BunkerLightObjective");
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->ShowPending());
    EXPECT_FALSE(DialogNamed("ElectrifyOfferDialog")->IsActive());
}

}  // namespace
}  // namespace game
