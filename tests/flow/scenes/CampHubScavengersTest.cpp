#include <gtest/gtest.h>

#include "foundation/contracts/hub/IScavengeStarts.h"
#include "foundation/contracts/items/IInventory.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/ScavengersLootPage.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "persistence/records/Resource.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

// The camp's scavengers dialog in the running game: opened as the start objective opens it,
// a scavenge started from it for gas with a focus.
namespace game {
namespace {

class CampHubScavengers : public session_test::HubStage {
protected:
    CampHubScavengers() { StorePlayerPastTheLessons(); }
};

TEST_F(CampHubScavengers, TheStartObjectiveOpensTheDialogAndAScavengeStartsFromItsLootTab) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    Frames(30);
    IScavengersFacade& scavengers = Project<IScavengersFacade>();
    const int gas = scavengers.Calculator().CalculateGasRequirement();
    ASSERT_NE(Project<IInventory>().GetResource("Gas"), nullptr);
    Project<IInventory>().GetResource("Gas")->Add(gas, "test");

    Project<IScavengeStarts>().OpenScavengersDialog();
    Frames(60);
    auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    ASSERT_TRUE(dialog->lootPage);
    EXPECT_TRUE(dialog->lootPage->gameObject()->ActiveSelf());
    StartScavengeWidget& start = *dialog->lootPage->startScavengeWidget;
    start.focusResourceWidget->SetFocusedResource("Wood");
    start.startScavengeButton->ForceClick();
    EXPECT_TRUE(scavengers.Loot().IsScavengeInProgress());
    EXPECT_EQ(scavengers.Loot().GetFocusedResourceKey(), "Wood");
    EXPECT_EQ(Project<IInventory>().GetResource("Gas")->Amount(), 0);
    dialog->Close();
    Frames(60);
    EXPECT_FALSE(dialog->IsActive());
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the camp's scavengers dialog");
}

}  // namespace
}  // namespace game
