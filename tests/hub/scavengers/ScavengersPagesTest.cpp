/*
 * Plays through the two pages of the scavengers dialog as a player would: choosing a focus
 * resource, spending gas on a run and claiming it, then buying, skipping and waiting out upgrades.
 * A test prepares stock and time on the rig, opens the dialog, clicks a button or calls a widget,
 * and compares what is shown with what the services and recording doubles hold. Changes caused by
 * the clock are read after one more frame, because the widgets refresh from there.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/records/ResourceConfigs.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengeClaimWidget.h"
#include "hub/scavengers/ui/ScavengeInProgressWidget.h"
#include "hub/scavengers/ui/ScavengersStartUpgradeWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeInProgressWidget.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "tests/hub/scavengers/ScavengersScreenFixture.h"
#include "ui/core/Button.h"

namespace scavengers_test {
namespace {

class ScavengersPages : public ScavengersScreen {
protected:
    StartScavengeWidget& Start() { return *loot->startScavengeWidget; }
    FocusResourceWidget& Focus() { return *loot->focusResourceWidget; }
    int Gas() { return rig.stock.Amount("Gas"); }
    int Requirement() { return rig.calculator.CalculateGasRequirement(); }
    static bool Shown(const engine::Ref<Button>& button) {
        return button->gameObject()->ActiveSelf();
    }
};

TEST_F(ScavengersPages, WithoutAStoredFocusCeramicsIsShownAndStored) {
    Open();
    ASSERT_NE(Focus().FocusedResource(), nullptr);
    EXPECT_EQ(Focus().FocusedResource()->key, "Ceramics");
    EXPECT_EQ(rig.loot.GetFocusedResourceKey(), "Ceramics");
    EXPECT_TRUE(Start().focusResourceIcon->gameObject()->ActiveSelf());
    EXPECT_FALSE(Start().focusResourceNotSelectedObject->ActiveSelf());
}

TEST_F(ScavengersPages, ThePickerListsOnlyWeightedResourcesThePlayerCanGather) {
    // Leather is gatherable by default and is left out here, so the list has to follow the
    // player's gatherable keys to end at two cells.
    rig.stock.gatherable = {"Wood", "Metal"};
    Open();
    Click(Start().selectFocusResourceButton);
    EXPECT_TRUE(Focus().gameObject()->ActiveSelf());
    EXPECT_EQ(Focus().Cells().Cells().size(), 2U);
}

TEST_F(ScavengersPages, GasEqualToTheRequirementStartsOneLessOffersGasAndSpendsNothing) {
    struct Case {
        int extra;
        bool starts;
    };
    // The short case runs first, and the next Hold replaces its leftover gas. With a requirement
    // of R, holding R - 1 leaves R - 1 untouched, while holding R ends at 0.
    for (const Case& c : {Case{-1, false}, Case{0, true}}) {
        rig.stock.Hold("Gas", Requirement() + c.extra);
        Open();
        Click(Start().startScavengeButton);
        EXPECT_EQ(rig.loot.IsScavengeInProgress(), c.starts) << c.extra;
        EXPECT_EQ(Gas(), c.starts ? 0 : Requirement() - 1) << c.extra;
        Close();
    }
    // One entry after both passes means that the successful start asked for nothing. The amount
    // requested is the whole requirement, not the single missing unit.
    ASSERT_EQ(paid.gets.size(), 1U);
    EXPECT_EQ(paid.gets[0].missingResourceKey, "Gas");
    EXPECT_EQ(paid.gets[0].adData.identifier, "gas_start_scavenge");
    EXPECT_EQ(paid.gets[0].totalAmountNeeded, Requirement());
}

TEST_F(ScavengersPages, AStartWhileARunIsOnSpendsNoGas) {
    // Twice the requirement is held so that a second payment would be affordable and visible: R
    // must remain, where paying again would leave 0.
    rig.stock.Hold("Gas", Requirement() * 2);
    Open();
    Click(Start().startScavengeButton);
    ASSERT_TRUE(rig.loot.IsScavengeInProgress());
    // Called directly, past the button, so that the state of the start face cannot be what
    // prevents the second payment.
    Start().StartScavenge();
    EXPECT_EQ(Gas(), Requirement());
}

TEST_F(ScavengersPages, TheFacesFollowTheRunAndTheClaimPaysTheScavengersReward) {
    rig.stock.Hold("Gas", Requirement());
    Open();
    EXPECT_TRUE(Start().holder->ActiveSelf());
    Click(Start().startScavengeButton);
    Frames(1);
    EXPECT_FALSE(Start().holder->ActiveSelf());
    EXPECT_TRUE(loot->scavengeInProgressWidget->holder->ActiveSelf());
    EXPECT_FALSE(loot->lootNotification->ActiveSelf());

    // One second past the duration puts the run over, however the exact end is compared.
    rig.Pass(rig.loot.GetCurrentScavengeDurationInSeconds() + 1);
    Frames(1);
    EXPECT_TRUE(loot->scavengeClaimWidget->holder->ActiveSelf());
    EXPECT_TRUE(loot->lootNotification->ActiveSelf());
    EXPECT_FALSE(loot->scavengeClaimWidget->Cells().Cells().empty());

    Click(loot->scavengeClaimWidget->claimButton);
    Frames(1);
    ASSERT_FALSE(rewards.grants.empty());
    EXPECT_NE(rewards.grants[0].find("(scavengers_reward)"), std::string::npos);
    EXPECT_TRUE(Start().holder->ActiveSelf());
    EXPECT_FALSE(rig.loot.IsScavengeInProgress());
}

class ScavengersRows : public ScavengersScreen {
protected:
    void OpenUpgrades() {
        Open();
        Click(dialog->upgradeTabButton);
    }
    ScavengersStartUpgradeWidget& StartFace(std::size_t row) {
        // at() throws for a missing row, so a test that got too few rows fails instead of reading
        // past the end.
        return *Rows().at(row)->scavengersStartUpgradeWidget;
    }
    static bool Shown(const engine::Ref<Button>& button) {
        return button->gameObject()->ActiveSelf();
    }
};

TEST_F(ScavengersRows, OneRowPerUnclaimedTaskTheLaterOnesLockedUntilTheOneBeforeIsClaimed) {
    // 40000 s is beyond the task's 36000 s, so it is ready to finish. With task 0 of three done,
    // rows 0 and 1 stand for tasks 1 and 2.
    rig.StartedAgo(0, 0, 40000);
    rig.upgrades.FinishUpgrade(0, 0);
    OpenUpgrades();
    ASSERT_EQ(Rows().size(), 2U);
    EXPECT_EQ(Rows()[0]->UpgradeIndex(), 1);
    EXPECT_FALSE(StartFace(0).lockedVisuals[0]->ActiveSelf());
    EXPECT_TRUE(StartFace(1).lockedVisuals[0]->ActiveSelf());
    EXPECT_FALSE(StartFace(1).canvasGroup->BlocksRaycasts());
    EXPECT_EQ(StartFace(0).RequirementWidgets().size(), 2U);
}

TEST_F(ScavengersRows, CostsHeldOfferTheUpgradeAShortfallTheWayToGetIt) {
    // These are exactly the costs of the first task, so the 9 metal held later is one short.
    rig.stock.Hold("Wood", 20);
    rig.stock.Hold("Metal", 10);
    OpenUpgrades();
    EXPECT_TRUE(Shown(StartFace(0).upgradeButton));
    EXPECT_FALSE(Shown(StartFace(0).getMissingResourceButton));

    rig.stock.Hold("Metal", 9);
    // Hold swaps the record without raising an event, so the test raises the change itself to make
    // the open row refresh.
    rig.stock.OnAnyResourceChanged().Raise();
    EXPECT_FALSE(Shown(StartFace(0).upgradeButton));
    ASSERT_TRUE(Shown(StartFace(0).getMissingResourceButton));
    // A tradeable resource points to the trader and opens no dialog; a plain one is offered.
    StartFace(0).GetMissingResource();
    EXPECT_TRUE(paid.gets.empty());
    // The loaded record is edited in place to make Metal a plain resource, and its source type is
    // set again before the expedition case.
    auto* metal =
        const_cast<ResourceBaseConfig*>(rig.configs.service.GetResourceBaseConfig("Metal").get());
    metal->sourceType = SourceType::Gatherable;
    StartFace(0).GetMissingResource();
    ASSERT_EQ(paid.gets.size(), 1U);
    EXPECT_EQ(paid.gets[0].adData.identifier, "sc_0_0_Metal");
    EXPECT_EQ(paid.gets[0].totalAmountNeeded, 10);
    metal->sourceType = static_cast<SourceType>(6);

    // Metal is still one short. With an expedition set for it, the row offers the journey in place
    // of the purchase.
    zones.itemExpedition = SpecificExpedition(ExpeditionZoneName::VacationDistrict, 3);
    rig.stock.OnAnyResourceChanged().Raise();
    EXPECT_TRUE(Shown(StartFace(0).goToExpeditionButton));
    EXPECT_FALSE(Shown(StartFace(0).getMissingResourceButton));
}

TEST_F(ScavengersRows, GoingToAnExpeditionWithNoneRememberedIsLogged) {
    OpenUpgrades();
    // The call goes round the button to reach the state with no expedition to go to, where the log
    // entry is the result checked.
    StartFace(0).GoToExpedition();
    EXPECT_TRUE(rig.log.Contains(
        "missingItemExpedition is null, but goToExpeditionButton is visible and was clicked"));
}

TEST_F(ScavengersRows, TheUpgradeStartsTheTimerAndTheSkipIsFreeOnlyWithVip) {
    rig.stock.Hold("Wood", 20);
    rig.stock.Hold("Metal", 10);
    OpenUpgrades();
    Click(StartFace(0).upgradeButton);
    ScavengersObjectiveWidget& row = *Rows()[0];
    ASSERT_TRUE(row.scavengersUpgradeInProgressWidget->gameObject()->ActiveSelf());

    // Without VIP the skip asks for the paid dialog. The double records the request and the
    // upgrade keeps running, so the timer face stays.
    row.scavengersUpgradeInProgressWidget->Skip();
    ASSERT_EQ(paid.skips.size(), 1U);
    EXPECT_EQ(paid.skips[0].adData.identifier, "sc_0_0_time");
    EXPECT_TRUE(row.scavengersUpgradeInProgressWidget->gameObject()->ActiveSelf());

    premium.vip = true;
    // The dialog count staying at 1 shows that VIP skips without a second request. The row changes
    // face on the following frame.
    row.scavengersUpgradeInProgressWidget->Skip();
    EXPECT_EQ(paid.skips.size(), 1U);
    Frames(1);
    EXPECT_TRUE(row.IsClaimable());
}

TEST_F(ScavengersRows, ATimerRunningOutWhileOpenTurnsTheRowToItsClaimFaceWithinAFrame) {
    // 100 s in, 35900 s of the 36000 s are left, so the later jump of 36000 s passes the end by
    // 100 s.
    rig.StartedAgo(0, 0, 100);
    OpenUpgrades();
    ASSERT_FALSE(Rows()[0]->IsClaimable());
    rig.Pass(36000);
    Frames(1);
    EXPECT_TRUE(Rows()[0]->IsClaimable());
}

}  // namespace
}  // namespace scavengers_test
