#include <string>

#include "engine/math/Color.h"
#include "objectives/hud/PanelFixture.h"

namespace objectives_test {
namespace {

constexpr const char* kFirst = "0b6f3a52-8d0e-4f4f-9a59-0d1e4a1b7c01";
constexpr const char* kSecond = "0b6f3a52-8d0e-4f4f-9a59-0d1e4a1b7c02";

ObjectiveResourcePack Missing(int amount) {
    ObjectiveResourcePack row;
    row.pack.amount = amount;
    return row;
}

class ObjectivePanel : public PanelFixture {
protected:
    // Two objectives in order and the open panel.
    void TwoObjectives() {
        Construct([&] {
            first = &AddObjective("Repair the garage door", kFirst);
            second = &AddObjective("Upgrade the tool", kSecond);
            AddRegistry({first, second});
            panel = &AddPanel();
        });
        OpenPanel();
    }

    StubObjective* first = nullptr;
    StubObjective* second = nullptr;
    ObjectiveDialog* panel = nullptr;
};

TEST_F(ObjectivePanel, ShowsTheCurrentObjectiveWithItsFractionAndChips) {
    Construct([&] {
        first = &AddObjective("Repair the garage door", kFirst);
        first->required = 2;
        first->pointsCollected = 1;
        first->rows = {Missing(1), Missing(0)};
        AddRegistry({first});
        panel = &AddPanel(3);
    });

    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");
    EXPECT_EQ(Shown(panel->progressBarText), "1/2");
    EXPECT_FLOAT_EQ(panel->progressBar->Value(), 0.5F);
    EXPECT_EQ(Alpha(), 1.0F) << "shown once the movement tutorial is done";
    ASSERT_EQ(panel->RequirementPreviews().size(), 2u) << "one chip per row, the rest off";
    EXPECT_FALSE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    EXPECT_EQ(panel->RequirementPreviews()[0]->countText->GetText(), "1");
    EXPECT_TRUE(panel->RequirementPreviews()[1]->completeIcon->ActiveSelf());
    EXPECT_FALSE(panel->RequirementPreviews()[1]->countHolder->ActiveSelf());
    EXPECT_TRUE(panel->showObjectiveButton->gameObject()->ActiveSelf());

    // The last missing unit arrives: the chip ticks and pops once, on the next frame.
    first->rows = {Missing(0), Missing(0)};
    inventory.anyChanged.Raise();
    EXPECT_FALSE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    Frames(1);
    ASSERT_EQ(panel->RequirementPreviews().size(), 2u);
    EXPECT_TRUE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    EXPECT_GT(panel->RequirementPreviews()[0]->transform()->LocalScale().x, 1.0F);
    Seconds(0.5F);
    inventory.anyChanged.Raise();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->RequirementPreviews()[0]->transform()->LocalScale().x, 1.0F)
        << "a tick already shown does not pop again";
}

TEST_F(ObjectivePanel, ToolBadgeIsRedBelowTheLevelAndGreenAtIt) {
    struct Case {
        int required;
        int held;
        bool reached;
    };
    for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{2, 3, true}}) {
        SCOPED_TRACE("required " + std::to_string(c.required) + ", held " + std::to_string(c.held));
        tool.level = c.held;
        Construct([&] {
            first = &AddObjective("Upgrade the tool", kFirst);
            first->toolLevel = c.required;
            AddRegistry({first});
            panel = &AddPanel();
        });
        EXPECT_TRUE(panel->toolRequirement->ActiveSelf());
        EXPECT_EQ(Shown(panel->toolRequirementText), "LEVEL_INDEX");
        const engine::Color expected =
            c.reached ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        EXPECT_EQ(panel->toolRequirementText->GetColor(), expected);
        EXPECT_EQ(panel->toolCheckmark->ActiveSelf(), c.reached);
        EXPECT_TRUE(panel->requirementTransform->gameObject()->ActiveSelf())
            << "a tool level alone shows the requirement container";
        LeaveScene();
    }
}

TEST_F(ObjectivePanel, ThePointsBarKeepsItsValueForARequirementOfZero) {
    Construct([&] {
        first = &AddObjective("Look around", kFirst);
        first->required = 0;
        first->pointsCollected = 3;
        AddRegistry({first});
        panel = &AddPanel();
        panel->progressBar->DirectValue(0.7F);
    });
    EXPECT_EQ(Shown(panel->progressBarText), "3/0");
    EXPECT_FLOAT_EQ(panel->progressBar->Value(), 0.7F);
}

TEST_F(ObjectivePanel, TheRefreshClipEventMovesToTheNextObjective) {
    TwoObjectives();
    first->CompleteObjective();
    EXPECT_FALSE(panel->CanRefreshObjective());
    EXPECT_EQ(sounds.Plays("objectiveDone"), 1);
    Seconds(kClipLength / 2 - 0.1F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door")
        << "the next objective waits for the clip's event";
    Seconds(0.2F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Upgrade the tool");
    EXPECT_EQ(system().GetCurrentObjective(), second);
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY);
    EXPECT_TRUE(panel->CanRefreshObjective()) << "the cycle ends 2.2 s after it began";
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(ObjectivePanel, ClosesTwoSecondsAfterTheLastObjective) {
    TwoObjectives();
    first->CompleteObjective();
    Seconds(3.0F);
    second->CompleteObjective();
    EXPECT_FALSE(panel->showObjectiveButton->gameObject()->ActiveSelf() &&
                 system().GetFirstNotCompletedObjective() != nullptr);
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY - 0.2F);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(panel->IsAllObjectivesCompleted());
    Seconds(0.4F);
    EXPECT_TRUE(panel->IsAllObjectivesCompleted());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->showObjectiveButton->gameObject()->ActiveSelf());
}

TEST_F(ObjectivePanel, ARunningGuidanceBlocksTheRefreshOfABlockableObjective) {
    TwoObjectives();
    first->canBeBlockedByGuidance = true;
    guidance.inProgress = true;
    first->CompleteObjective();
    EXPECT_TRUE(panel->CanRefreshObjective()) << "no refresh cycle started";
    Seconds(3.0F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");

    // Whatever runs UpdateObjective next moves the panel on.
    guidance.inProgress = false;
    panel->UpdateObjective().Forget();
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Upgrade the tool");
}

TEST_F(ObjectivePanel, PressesDuringAPanOrATapAnimationDoNothing) {
    TwoObjectives();
    int clicks = 0;
    panel->OnObjectiveClick.Subscribe([&] { ++clicks; });
    struct Case {
        const char* name;
        bool panning;
        bool tapping;
        int shown;
    };
    int expectedShown = 0;
    for (const Case& c : {Case{"camera pan", true, false, 0}, Case{"tap animation", false, true, 0},
                          Case{"free", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        cinematics.panning = c.panning;
        taps.enabled = c.tapping;
        panel->showObjectiveButton->OnClick.Raise();
        expectedShown += c.shown;
        EXPECT_EQ(first->shown, expectedShown);
        EXPECT_EQ(clicks, expectedShown);
    }
}

TEST_F(ObjectivePanel, TheFirstMovePansOnceAfterOneSecond) {
    Completed("BreakingResourceTutorial");
    TwoObjectives();
    input.changed.Raise({0.0F, 0.0F});
    EXPECT_FALSE(highlight().IsObjectiveHighlighted()) << "a zero direction is no move";
    input.changed.Raise({1.0F, 0.0F});
    EXPECT_TRUE(highlight().IsObjectiveHighlighted());
    Seconds(0.9F);
    EXPECT_EQ(first->shown, 0);
    Seconds(0.2F);
    EXPECT_EQ(first->shown, 1);

    highlight().SetObjectiveHighlighted(false);
    input.changed.Raise({0.0F, 1.0F});
    Seconds(2.0F);
    EXPECT_EQ(first->shown, 1) << "at most once per panel";
}

TEST_F(ObjectivePanel, TheFirstMoveDoesNotPanBeforeTheTutorialOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool tutorialDone;
        MapType map;
        bool remoteOff;
        bool highlighted;
    };
    for (const Case& c :
         {Case{"tutorial zone before the tutorial", false, MapType::TutorialZone, false, false},
          Case{"expedition", true, MapType::Expedition, false, false},
          Case{"remote switch", true, MapType::CampHub, true, true}}) {
        SCOPED_TRACE(c.name);
        auto& tutorials = saves.LoadData<GameSaveDataV2>()->completedTutorials;
        tutorials = {"MovementTutorial"};
        if (c.tutorialDone) {
            Completed("BreakingResourceTutorial");
        }
        mapType.SetMapType(c.map);
        configs.service.RemoteGameConfig().disableObjectiveCameraPan = c.remoteOff;
        highlight().SetObjectiveHighlighted(false);
        TwoObjectives();
        input.changed.Raise({1.0F, 0.0F});
        Seconds(1.5F);
        EXPECT_EQ(first->shown, 0);
        EXPECT_EQ(highlight().IsObjectiveHighlighted(), c.highlighted)
            << "a forbidden pan still uses up the highlight";
        LeaveScene();
    }
}

TEST_F(ObjectivePanel, WithoutARegistryThePanelStaysHiddenAndWaits) {
    Construct([&] { panel = &AddPanel(); });
    Seconds(1.0F);
    EXPECT_EQ(Alpha(), 0.0F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "");

    Construct([&] {
        first = &AddObjective("Repair the garage door", kFirst);
        AddRegistry({first});
    });
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");
    EXPECT_EQ(Alpha(), 1.0F);
}

}  // namespace
}  // namespace objectives_test
