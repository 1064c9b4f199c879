/*
 * Checks the result dialog through real clicks, opens and frames on a `RunEndRig`: which buttons
 * it offers, what leaving pays, saves and reports, and how the HUD's leave widget follows it. A
 * test shapes the run first, opens the dialog, steps frames where a delay matters, then reads the
 * counters on the rig's fakes. The rig opens the HUD but leaves the result closed, so a test has
 * to open it itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expeditions/progress/BossExpeditionStrategy.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/expeditions/ui/RunEndRig.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"

namespace game {
namespace {

using run_end_test::RunEndRig;

class ResultDialogTest : public ::testing::Test {
protected:
    float LabelAlpha() const { return rig.Stay().LabelText()->GetColor().a; }
    bool StayShown() const { return rig.Stay().gameObject()->ActiveSelf(); }
    int Openings() const { return openings; }

    void SetUp() override {
        // Counts openings through the dialog's own event, so a reopening is seen even though the
        // dialog was active before and after. `subscription` is declared after `rig` and is
        // therefore destroyed first, while the event it refers to still exists.
        subscription = engine::ScopedSubscription(rig.result->OnBeforeOpen, [this] { ++openings; });
    }

    RunEndRig rig;
    engine::ScopedSubscription subscription;
    int openings = 0;
};

TEST_F(ResultDialogTest, StayComesInAfterItsDelayAndFadeAndOnlyThenTakesTouches) {
    rig.result->Open();
    EXPECT_EQ(rig.Header(), "INCOMPLETE");
    EXPECT_TRUE(StayShown());
    EXPECT_FALSE(rig.Stay().Interactable());
    EXPECT_FLOAT_EQ(LabelAlpha(), 0.0F);

    // The two runs bracket the moment the button wakes: 65 frames reach 1.3 s, where it must still
    // refuse touches, and 10 more reach 1.5 s, where delay and fade must both be over.
    rig.Run(1.3F);
    EXPECT_FALSE(rig.Stay().Interactable());
    rig.Run(0.2F);
    EXPECT_TRUE(rig.Stay().Interactable());
    EXPECT_FLOAT_EQ(LabelAlpha(), 1.0F);
}

TEST_F(ResultDialogTest, AfterADeathOnlyLeaveIsOfferedAndTheRunIsSavedAtOnce) {
    rig.result->OpenWithoutCancel();
    EXPECT_TRUE(rig.result->IsActive());
    EXPECT_FALSE(StayShown());
    // Exactly one local save with the flag true, and it's there before a single frame has run.
    EXPECT_EQ(rig.run.rig.saves.localPasses, std::vector<bool>{true});
    rig.Run(2.0F);
    EXPECT_FALSE(StayShown());
}

TEST_F(ResultDialogTest, ABossFightLostWithNoBossLeftLosesItsStayButtonOnTheNextFrame) {
    rig.run.progress->SetStrategy<BossExpeditionStrategy>();
    rig.result->Open();
    // Calls the dialog's `Process` directly instead of `rig.Run`, so nothing but the dialog
    // advances. The first call shows that a missing boss alone doesn't take the button away; the
    // second differs only in the dead player.
    rig.result->Process(0.02F);
    EXPECT_TRUE(StayShown());  // the player lives

    rig.run.players.player.alive = false;
    rig.result->Process(0.02F);
    EXPECT_FALSE(StayShown());
}

TEST_F(ResultDialogTest, LeavingACompletedRunPaysSettlesReportsAndGoesHome) {
    rig.CompleteRun();
    rig.result->Open();
    EXPECT_EQ(rig.Header(), "COMPLETED");
    // The click is handled synchronously: no frame runs between it and the checks. The button has
    // to be locked by then, and the counts of 1 below would rise if the leaving were carried out
    // twice.
    rig.Leave().ForceClick();

    EXPECT_FALSE(rig.Leave().Interactable());
    EXPECT_EQ(rig.tally.payouts, 1);
    EXPECT_TRUE(rig.run.Record().isCompleted);
    ASSERT_EQ(rig.analytics.completed.size(), 1u);
    EXPECT_EQ(rig.analytics.completed[0].ZoneName, "VacationDistrict");
    EXPECT_EQ(rig.analytics.completed[0].ExpeditionLevel, 3);
    EXPECT_EQ(rig.analytics.completed[0].CollectedResources, rig.tally.resources);
    EXPECT_TRUE(rig.analytics.failed.empty());
    EXPECT_EQ(rig.chests.clears, 1);
    EXPECT_EQ(rig.sounds.music.resultsLeft, 1);
    EXPECT_EQ(rig.run.rig.maps.currentMapLoads, 1);
}

TEST(ResultDialogLeave, LeavingAnIncompleteRunReportsFailureOnlyOutsideBossFights) {
    struct Case {
        ExpeditionType type;
        std::size_t failedEvents;
    };
    // Builds a new rig for each case, since payouts, map loads and analytics add up over a rig's
    // life and the counts below expect a fresh start.
    for (const Case& c :
         {Case{ExpeditionType::Expedition, 1}, Case{ExpeditionType::BossFight, 0}}) {
        RunEndRig run;
        run.run.zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 2, c.type);
        run.run.level.enemyKillsCount = 7;
        run.run.level.itemsToCollect = {engine::AssetRef<engine::Template>(
            "Prefabs/Items/Compass",
            zones_test::UniqueItemTemplate("compass-1", zones_test::UniqueResource("compass")))};
        // Runs `Setup` again after the goals above were changed, so that the progress works from
        // them and not from the level the rig started with.
        run.run.progress->Setup(&run.run.level);
        run.result->Open();
        run.Leave().ForceClick();
        // An assertion, not an expectation, because the next block indexes `failed[0]`.
        ASSERT_EQ(run.analytics.failed.size(), c.failedEvents);
        if (c.failedEvents == 1) {
            // Named by the item's own id, as the collected ones are, not by its template.
            EXPECT_EQ(run.analytics.failed[0].ItemsToCollectObjective,
                      std::vector<std::string>{"compass-1"});
            EXPECT_EQ(run.analytics.failed[0].KillEnemiesObjectiveAmount, 7);
        }
        EXPECT_TRUE(run.analytics.completed.empty());
        // Paying out and loading the map happen for both types; only the failure report depends on
        // the type.
        EXPECT_EQ(run.tally.payouts, 1);
        EXPECT_FALSE(run.run.zones.GetCurrentLevelSaveData().isCompleted);
        EXPECT_EQ(run.run.rig.maps.currentMapLoads, 1);
    }
}

TEST_F(ResultDialogTest, TheIncreasedLootPurchaseReopensTheResultWhileItIsOpen) {
    rig.result->Open();
    ASSERT_EQ(Openings(), 1);
    rig.store.purchased.Raise(StoreProductTypeId::IncreasedLoot);
    EXPECT_EQ(Openings(), 2);
    // A different product must leave the count at 2, which shows that the dialog filters by
    // product and doesn't reopen on every purchase.
    rig.store.purchased.Raise(static_cast<StoreProductTypeId>(3));
    EXPECT_EQ(Openings(), 2);

    rig.result->Close();
    // Gives the closing a second of frames to finish before the purchase is raised again; the
    // count then stays at 2.
    rig.Run(1.0F);
    rig.store.purchased.Raise(StoreProductTypeId::IncreasedLoot);
    EXPECT_EQ(Openings(), 2);
}

TEST_F(ResultDialogTest, StayingReopensTheHudAndResumesTheGame) {
    // The rig's constructor opened the HUD, so it's closed first; otherwise the final `IsActive`
    // check would pass without anything reopening it.
    rig.hud->Close();
    rig.result->Open();
    EXPECT_EQ(rig.clock.pauses, 1);
    rig.result->Close();
    rig.Run(1.0F);
    EXPECT_TRUE(rig.hud->IsActive());
    EXPECT_EQ(rig.clock.resumes, 1);
}

TEST_F(ResultDialogTest,
       TheLeaveWidgetIsTransparentWhileTheResultShowsAndKeepsACompletedRunsButton) {
    engine::CanvasGroup& group = *rig.LeaveWidget().canvasGroup.Get();
    // Hidden beforehand so that the test can tell "left as it was" from "shown": an incomplete
    // result must not switch the button on, neither when it opens nor when it closes.
    rig.CompleteButton().gameObject()->SetActive(false);
    rig.result->Open();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0F);
    EXPECT_FALSE(rig.CompleteButton().gameObject()->ActiveSelf());  // incomplete: left as it was
    rig.result->Close();
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0F);
    EXPECT_FALSE(rig.CompleteButton().gameObject()->ActiveSelf());

    rig.CompleteRun();
    // With this flag set the click might leave the button hidden, so the checks below show that a
    // completed run's button stays visible through opening and closing.
    rig.LeaveWidget().doDisableOnClick = true;
    rig.CompleteButton().gameObject()->SetActive(true);
    rig.CompleteButton().ForceClick();
    EXPECT_TRUE(rig.result->IsActive());
    EXPECT_TRUE(rig.CompleteButton().gameObject()->ActiveSelf());  // the completed run shows it
    rig.result->Close();
    EXPECT_TRUE(rig.CompleteButton().gameObject()->ActiveSelf());
}

TEST_F(ResultDialogTest, AfterASceneChangeTheLeaveWidgetHearsNothing) {
    // Raising `started` plays the scene change. After it the HUD button no longer opens the
    // result, and opening the result by hand leaves the widget's alpha at 1 where it would
    // otherwise drop to 0.
    rig.scenes.started.Raise();
    rig.CompleteButton().ForceClick();
    EXPECT_FALSE(rig.result->IsActive());
    rig.result->Open();
    EXPECT_FLOAT_EQ(rig.LeaveWidget().canvasGroup.Get()->Alpha(), 1.0F);
}

}  // namespace
}  // namespace game
