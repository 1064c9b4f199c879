/*
 * Plays the camp's scavengers through a running session, from the start of a run to the claim of
 * its loot. A test first puts the player's progress into storage, then starts the session and
 * waits for HarvestingState before touching the scene. From there it acts through project services
 * and placed widgets, and lets frames pass so that dialogs, walks and rides can advance before
 * their state is read. A reboot replaces the session's services and scene objects, so whatever is
 * needed afterwards is looked up again.
 */
#include <gtest/gtest.h>

#include "config/balance/ItemHolders.h"
#include "config/records/ResourcePack.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/npcs/ScavengerNpc.h"
#include "hub/npcs/ScavengerPopupHandler.h"
#include "hub/npcs/ScavengersHugSequence.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersLootService.h"
#include "hub/scavengers/IScavengersStateService.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ScavengersBikeSequence.h"
#include "hub/scavengers/ScavengersInfoWidget.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengeClaimWidget.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/ScavengersLootPage.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "hub/scavengers/ui/TentPreviewWidget.h"
#include "objectives/popups/SpeechBubble.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ScavengersSaveData.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

// The camp's scavengers dialog in the running game: opened as the start objective opens it,
// a scavenge started from it for gas with a focus.
namespace game {
namespace {

// The constructor runs before the test body, so its stored progress is in place when the body
// calls Start(). The helpers use ASSERT macros, which return from the helper alone; a caller that
// must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
class CampHubScavengers : public session_test::HubStage {
protected:
    CampHubScavengers() { StorePlayerPastTheLessons(); }

    // The lessons' progress with the scavenger rescued from his expedition.
    void StoreTheScavengerRescued() {
        // Call this before session->Start(), so the session loads the rescued state. The record is
        // written whole under its type's key, not merged with what is stored there, which is why
        // the level and the tutorials are set again beside the rescued npc.
        engine::WriteBatch batch;
        GameSaveDataV2 record;
        record.completedLevel = 3;
        record.completedTutorials = {"MovementTutorial", "BreakingResourceTutorial"};
        record.savedNpcs = {"1f86031c-5285-4dfc-ac81-a9425960a057"};
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    }
    // Needs a started session with the camp loaded. It adds the gas requirement on top of what is
    // held, so the start can be paid, and leaves with the run in progress and the dialog told to
    // close; no frames run after Close(), so a caller that depends on the closed dialog has to run
    // some.
    void StartAScavenge() {
        IScavengersFacade& scavengers = Project<IScavengersFacade>();
        Project<IInventory>().GetResource("Gas")->Add(
            scavengers.Calculator().CalculateGasRequirement(), "test");
        Project<IScavengeStarts>().OpenScavengersDialog();
        Frames(60);
        auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
        ASSERT_NE(dialog, nullptr);
        StartScavengeWidget& start = *dialog->lootPage->startScavengeWidget;
        // The focus has to be chosen before the click, because the run takes it over at the start.
        start.focusResourceWidget->SetFocusedResource("Wood");
        start.startScavengeButton->ForceClick();
        ASSERT_TRUE(scavengers.Loot().IsScavengeInProgress());
        dialog->Close();
    }
};

TEST_F(CampHubScavengers, TheStartObjectiveOpensTheDialogAndAScavengeStartsFromItsLootTab) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    Frames(30);
    IScavengersFacade& scavengers = Project<IScavengersFacade>();
    // Read before the start, so the amount added and the price are the same figure. The zero
    // expected below also relies on the player holding no gas at first: with a requirement of 5, 0
    // + 5 - 5 leaves 0.
    const int gas = scavengers.Calculator().CalculateGasRequirement();
    ASSERT_NE(Project<IInventory>().GetResource("Gas"), nullptr);
    Project<IInventory>().GetResource("Gas")->Add(gas, "test");

    Project<IScavengeStarts>().OpenScavengersDialog();
    Frames(60);
    auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsActive());
    // Checked before the dereferences below. No tab is clicked in this test, so the loot page has
    // to be the one showing on opening.
    ASSERT_TRUE(dialog->lootPage);
    EXPECT_TRUE(dialog->lootPage->gameObject()->ActiveSelf());
    StartScavengeWidget& start = *dialog->lootPage->startScavengeWidget;
    start.focusResourceWidget->SetFocusedResource("Wood");
    start.startScavengeButton->ForceClick();
    // No frame runs between the click and these checks: the run, its focus and the payment must
    // all be settled within the click itself.
    EXPECT_TRUE(scavengers.Loot().IsScavengeInProgress());
    EXPECT_EQ(scavengers.Loot().GetFocusedResourceKey(), "Wood");
    EXPECT_EQ(Project<IInventory>().GetResource("Gas")->Amount(), 0);
    dialog->Close();
    Frames(60);
    EXPECT_FALSE(dialog->IsActive());
    // The closed endpoint makes one logged error expected; an error that matches no listed text
    // fails the test.
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the camp's scavengers dialog");
}

// The dialog's item-find button opens the tooltip panel of what adds to the scavengers' item
// find: the player's own, the completed expedition levels' and the tent's levels'.
TEST_F(CampHubScavengers, TheItemFindButtonOpensThePanelOfWhatAddsToTheItemFind) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(30);
    Project<IScavengeStarts>().OpenScavengersDialog();
    Frames(60);
    auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* tooltip = dialog->gameObject()->GetComponentInChildren<ScavengersTooltip>(true);
    ASSERT_NE(tooltip, nullptr);
    // The panel is reached through the tooltip's own field, so the texts read below belong to the
    // panel this button opens.
    ScavengersInfoWidget* panel = tooltip->scavengersInfoWidget.Get();
    ASSERT_NE(panel, nullptr);

    tooltip->ForceClick();
    Frames(3);

    for (const auto* text : {panel->itemFindText.Get(), panel->expeditionProgressText.Get(),
                             panel->tentLevelText.Get()}) {
        ASSERT_NE(text, nullptr);
        // rfind with position 0 can match only at the very start: "+5" gives 0, while "5+" or an
        // empty text gives npos. A text that was never filled in therefore fails too.
        EXPECT_EQ(text->GetText().rfind("+", 0), 0U) << text->GetText();
    }
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the scavengers' item-find panel");
}

// The camp preview in the dialog: the bike leaves the picture while a run is on, and the next
// level's addition appears after its pan.
TEST_F(CampHubScavengers, TheCampPreviewHidesTheBikeOnARunAndRevealsTheNextLevelsAddition) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(30);
    auto* preview = Named<TentPreviewWidget>("TentPreview");
    ASSERT_NE(preview, nullptr);
    // Both lists are used through front() below, which is undefined on an empty vector, so an
    // empty one has to stop the test here.
    ASSERT_FALSE(preview->animationData.empty());
    ASSERT_FALSE(preview->visualsToDisableOnScavenge.empty());
    // The first entry belongs to the first level gained: hidden at level 0, shown after one
    // increase. Both references stay usable to the end because this test never reboots.
    engine::GameObject& levelOne = *preview->animationData.front().visuals;
    engine::GameObject& bike = *preview->visualsToDisableOnScavenge.front();
    EXPECT_FALSE(levelOne.ActiveSelf()) << "level 0 has no addition yet";

    StartAScavenge();
    Frames(60);
    Project<IScavengeStarts>().OpenScavengersDialog();
    Frames(60);
    EXPECT_FALSE(bike.ActiveSelf());
    // The level rises while the dialog is open. The addition must still be hidden 60 frames later
    // and visible after 120, so a change to the pan's length has to keep the reveal between those
    // two points.
    Project<IScavengersFacade>().Upgrades().ForceIncreaseLevel();
    Frames(60);
    EXPECT_FALSE(levelOne.ActiveSelf()) << "revealed only after the pan";
    Frames(60);
    EXPECT_TRUE(levelOne.ActiveSelf());
    SceneUi().GetDialog<ScavengersDialog>()->Close();
    Frames(30);
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the camp's scavengers preview");
}

// Before the rescue the scavengers' hint shows over their place, by the girl and the tent,
// not out at the camp's edge.
TEST_F(CampHubScavengers, TheHintBeforeTheRescueShowsAtTheScavengersPlace) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    auto* hint = Named<ScavengerPopupHandler>("ScavengersHint");
    auto* girl = Named<ScavengerNpc>("ScavengerGirl");
    ASSERT_TRUE(hint != nullptr && girl != nullptr);
    // Waits at most 60 frames and stops as soon as a bubble exists.
    ASSERT_TRUE(session->RunUntil([&] { return hint->ShownBubble() != nullptr; }, 60, kFrame));
    // The cast gives null for any other kind of bubble, which the next check turns into a failure.
    const auto* bubble = dynamic_cast<const SpeechBubble*>(hint->ShownBubble());
    ASSERT_NE(bubble, nullptr);
    // Since the bubble follows the hint's transform, the distance measured from the hint below
    // also tells where the bubble shows.
    ASSERT_EQ(bubble->FollowTransform(), hint->transform());
    EXPECT_LT(
        engine::Vector3::Distance(hint->transform()->Position(), girl->transform()->Position()),
        2.0F);
}

TEST_F(CampHubScavengers, TheRescuedPairHugsOncePerSaveThenRidesOutWithARun) {
    ASSERT_NO_FATAL_FAILURE(StoreTheScavengerRescued());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    auto* hug = Named<ScavengersHugSequence>("Hug");
    auto* bike = Named<ScavengersBikeSequence>("Scavengers");
    auto* boy = Named<ScavengerNpc>("ScavengerBoy");
    auto* girl = Named<ScavengerNpc>("ScavengerGirl");
    ASSERT_TRUE(hug != nullptr && bike != nullptr && boy != nullptr && girl != nullptr);
    EXPECT_TRUE(hug->gameObject()->ActiveSelf());
    // Read while the hug is still playing: the save is marked when the scene begins, not when it
    // ends.
    EXPECT_TRUE(
        Project<ISaveDataService>().LoadData<ScavengersSaveData>()->scavengersMeetCinematicShowed);
    // The end of the hug is recognised by the girl's animation object switching off, within 600
    // frames.
    ASSERT_TRUE(session->RunUntil(
        [&] { return !hug->girlAnimationPlayer->gameObject()->ActiveSelf(); }, 600, kFrame))
        << "the hug ends";
    // TargetState is the state a scavenger is heading for, so it can be checked at once, without
    // waiting for the walk to finish.
    EXPECT_EQ(boy->TargetState(), ScavengerState::Sitting);
    EXPECT_EQ(girl->TargetState(), ScavengerState::Sitting);

    ASSERT_NO_FATAL_FAILURE(StartAScavenge());
    EXPECT_EQ(boy->TargetState(), ScavengerState::Bike);
    EXPECT_EQ(girl->TargetState(), ScavengerState::Bike);
    ASSERT_TRUE(session->RunUntil([&] { return bike->ScavengersInBike() == 2; }, 600, kFrame))
        << "both reach the bike and ride out";

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Frames(30);
    // The old pointers belong to the scene before the reboot and must not be used again; boy and
    // girl are not looked up anew because nothing below needs them.
    hug = Named<ScavengersHugSequence>("Hug");
    bike = Named<ScavengersBikeSequence>("Scavengers");
    ASSERT_TRUE(hug != nullptr && bike != nullptr);
    EXPECT_FALSE(hug->gameObject()->ActiveSelf()) << "the hug plays once per save";
    // The count is already 2 after 30 frames, with no wait for a walk to the bike as in the first
    // session.
    EXPECT_EQ(bike->ScavengersInBike(), 2) << "a camp loaded during the run starts with them away";
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the camp's scavengers and their bike");
}

TEST_F(CampHubScavengers, TheClockPassesTheRunThePairRidesBackAndTheClaimIsHeldAcrossAReboot) {
    ASSERT_NO_FATAL_FAILURE(StoreTheScavengerRescued());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"))
        << ::testing::PrintToString(test_support::ErrorLinesOf(log));
    Frames(30);
    auto* bike = Named<ScavengersBikeSequence>("Scavengers");
    ASSERT_NE(bike, nullptr);
    ASSERT_NO_FATAL_FAILURE(StartAScavenge());
    ASSERT_TRUE(session->RunUntil([&] { return bike->ScavengersInBike() == 2; }, 600, kFrame));
    IScavengersFacade& scavengers = Project<IScavengersFacade>();
    // Taken once while the run is on, so both clock settings below derive from the same length: a
    // run of 600 seconds gives 597 and then 605.
    const auto run = scavengers.Loot().GetCurrentScavengeDurationInSeconds();

    // Three seconds before the end the pair rides back in and walks to their seats.
    Project<ITimeService>().SetDebugTime(
        engine::TimeSpan::FromSeconds(static_cast<double>(run - 3)));
    ASSERT_TRUE(session->RunUntil([&] { return bike->ScavengersInBike() == 0; }, 600, kFrame))
        << "the return ride";
    // Moved past the end only after the bike has emptied, so the return ride is seen on its own
    // before the loot becomes claimable.
    Project<ITimeService>().SetDebugTime(
        engine::TimeSpan::FromSeconds(static_cast<double>(run + 5)));
    Frames(2);
    ASSERT_EQ(scavengers.State().GetScavengeState(), ScavengeState::ReadyToClaim);

    // The first resource of the waiting loot is the one followed across the claim.
    ResourceHolder followed;
    for (const std::shared_ptr<const ItemPack>& pack : scavengers.Loot().GetRewards("")) {
        if (const auto* resource = dynamic_cast<const ResourcePack*>(pack.get())) {
            followed = resource->ToItemHolder();
            break;
        }
    }
    ASSERT_FALSE(followed.key.empty()) << "the loot holds a resource";
    // Fetches the inventory on each call instead of keeping a pointer, so the same lambda also
    // works on the session after the reboot.
    const auto held = [&] { return Project<IInventory>().GetResource(followed.key)->Amount(); };
    const auto before = held();
    Project<IScavengeStarts>().OpenScavengersDialog();
    Frames(60);
    auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->lootPage->scavengeClaimWidget->claimButton->ForceClick();
    Frames(30);
    const auto claimed = held();
    // With 40 held and a pack of 10 this expects 50. It counts the followed pack alone, so it
    // relies on no other pack of the loot granting the same key.
    EXPECT_EQ(claimed, before + followed.count) << followed.key;
    EXPECT_EQ(scavengers.State().GetScavengeState(), ScavengeState::NotStarted);
    dialog->Close();
    Frames(10);

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    Frames(30);
    // The facade is fetched again, since the scavengers reference above belongs to the session
    // before the reboot. NotStarted here shows that the claim itself was saved, so the same loot
    // is not offered twice.
    EXPECT_EQ(Project<IScavengersFacade>().State().GetScavengeState(), ScavengeState::NotStarted);
    EXPECT_EQ(held(), claimed) << "the loot is held";
    bike = Named<ScavengersBikeSequence>("Scavengers");
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->ScavengersInBike(), 0) << "the pair at the camp";
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "a scavenge run passed and claimed in the camp");
}

}  // namespace
}  // namespace game
