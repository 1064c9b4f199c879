/*
 * Runs the whole camp hub and follows the objective panel through completing objectives, pressing
 * its button and timing a tool upgrade. The save has to be stored before the session starts, and
 * EnterHub then starts it and fetches the panel that the helpers read. Two tests replace the
 * camp's registry with a short one of garage and tool, while the upgrade test keeps the camp's own
 * list and stores progress that makes the tool objective current. Time advances only by running
 * frames, so each expectation holds for a chosen moment after an action.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audiofx/tweening/TapAnimationDialog.h"
#include "audiofx/tweening/TapAnimationSequence.h"
#include "engine/format/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveRegistry.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// Must equal the id of the camp's first objective: RegisterCampObjectives asserts the match, and
// StoreToolObjectiveNext stores this id as completed to skip the door.
constexpr const char* kGarage = "9a70fb47-9290-4312-b302-65202970b5a4";
// Given to the placed tool objective and later looked for among the saved completed ids.
constexpr const char* kTool = "c5d2f0b8-31e4-4c1b-9f7e-6a0d2b8e4f17";
constexpr const char* kHarvestTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";

// The camp as shipped for a player past the first lessons, with the objective panel the hub
// play state opened.
class CampHubObjectivePanel : public session_test::HubStage {
protected:
    // Stored at construction, before any test body can start the session. StoreToolObjectiveNext
    // likewise has to run before EnterHub.
    CampHubObjectivePanel() { StorePlayerPastTheLessons(); }

    // The assertions leave only this helper when they fail, so tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null panel.
    void EnterHub() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState")) << Errors();
        PlacePlayer({0.0F, 0.0F, -30.0F});
        panel = SceneUi().GetDialog<ObjectiveDialog>();
        ASSERT_NE(panel, nullptr) << "the camp's UI carries the objective panel";
    }
    // The camp's own garage objective, then a tool objective, registered as a longer scene
    // registry would list them.
    void RegisterCampObjectives() {
        engine::IInstantiator& scene = Project<InstantiatorProvider>().Instantiator();
        std::vector<engine::GameObject*> made;
        {
            // Held until the end of the block, so both objects get their fields and their
            // injection before it is released. The frames that follow run outside it.
            auto dormant = session->World().Dormant();
            // The camp's existing door objective is reused, not copied, so completing it through
            // this pointer completes the one the panel is already showing.
            garage = Project<IObjectiveSystem>().GetCurrentObjective();
            ASSERT_NE(garage, nullptr);
            ASSERT_EQ(garage->Id(), kGarage);
            tool = Place("UpgradeTool", "OBJECTIVE_UPGRADE_TOOL_INDEX", kTool, made);
            engine::GameObject* object = session->World().CreateGameObject("ObjectiveRegistry");
            auto* registry = object->AddComponent<ObjectiveRegistry>();
            // The order decides the sequence: the door stays current until it is completed, then
            // the tool follows, and nothing comes after the tool.
            registry->objectives = {garage, tool};
            made.push_back(object);
            for (engine::GameObject* each : made) {
                scene.InjectGameObject(*each);
            }
        }
        Frames(2);
    }
    // Creates and fills the objective but does not inject it. The object goes into made, and the
    // caller injects the whole list once the registry exists too.
    Objective* Place(const std::string& name, const std::string& title, const std::string& id,
                     std::vector<engine::GameObject*>& made) {
        engine::GameObject* object = session->World().CreateGameObject(name);
        auto* objective = object->AddComponent<Objective>();
        objective->objectiveName = title;
        objective->id = id;
        objective->showCompassArrows = false;  // placed without a world target
        objective->showWaypoint = false;
        made.push_back(object);
        return objective;
    }
    // The garage door done, the tool at level 1 and the 15 Wood its next level costs held.
    void StoreToolObjectiveNext() {
        // With the door in the completed list, the tool objective comes first on entry. The tool
        // stored at level 1 is what the panel later reads as 1/2 and names as level 2.
        GameSaveDataV2 progress;
        progress.completedTutorials = {"MovementTutorial"};
        progress.mapsData[MapType::CampHub].completedObjectives = {kGarage};
        InventorySaveData stock;
        stock.weapons.push_back(WeaponSaveData{std::string(kHarvestTool), 1});
        stock.currentWeaponId = kHarvestTool;
        stock.collectedResources.emplace_back("Wood", 15, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave(progress, stock)).Ok());
    }
    CampBehaviour* Camp() { return session_test::CampOf(Project<IRepairableFacade>()); }
    // Gives null when no panel floats over the building, so callers check before using it.
    ActionProgressFloatingInfo* ProgressPanelOver(const BuildingBehaviour& building) {
        const auto panels = session_test::PanelsOver(session->World(), building);
        return panels.empty() ? nullptr : panels.front();
    }
    std::string TimedText() const { return panel->objectiveProgressText->GetText(); }
    // True needs both an active container and at least one preview; a hidden container or an empty
    // list alone makes it false.
    bool ChipsShown() const {
        return panel->requirementTransform->gameObject()->ActiveSelf() &&
               !panel->RequirementPreviews().empty();
    }
    std::string Title() const { return panel->currentObjectiveTitle->GetText(); }
    float Alpha() const { return panel->canvasGroup->Alpha(); }
    // Adding a half before the cast rounds to the nearest frame count. A quotient of 59.99 from
    // float division gives 60 frames, where plain truncation would give 59.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5F)); }
    // Returns a copy, so a caller must keep one result and take both iterators from it, as two
    // calls give two unrelated vectors.
    std::vector<std::string> Completed() {
        return Project<ISaveDataService>()
            .LoadData<GameSaveDataV2>()
            ->mapsData[MapType::CampHub]
            .completedObjectives;
    }
    // Errors of the panel and what it plays; the session's own (no remote configuration, the
    // placed objectives' missing level events) are not this suite's.
    std::string PanelErrors() const {
        // An entry counts when it is an error, mentions Objective or Sound, and lacks "No level
        // events". Messages are joined so that a failed comparison with "" prints them.
        std::string errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error &&
                (entry.message.find("Objective") != std::string::npos ||
                 entry.message.find("Sound") != std::string::npos) &&
                entry.message.find("No level events") == std::string::npos) {
                errors += entry.message + "\n";
            }
        }
        return errors;
    }

    // Not owned, and null until filled: panel by EnterHub, garage and tool by
    // RegisterCampObjectives. The upgrade test never registers, so there the last two stay null.
    ObjectiveDialog* panel = nullptr;
    Objective* garage = nullptr;
    Objective* tool = nullptr;
};

TEST_F(CampHubObjectivePanel, LeadsThroughTheRegisteredObjectivesAndCloses) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    EXPECT_TRUE(panel->IsActive()) << "hub play opens the panel";
    Seconds(1.0F);
    EXPECT_EQ(Title(), "Repair the garage door") << "the camp's own registry leads with the door";
    EXPECT_EQ(Alpha(), 1.0F);

    ASSERT_NO_FATAL_FAILURE(RegisterCampObjectives());
    EXPECT_EQ(Title(), "Repair the garage door");
    EXPECT_EQ(panel->progressBarText->GetText(), "0/1");
    EXPECT_EQ(Alpha(), 1.0F);
    EXPECT_TRUE(panel->showObjectiveButton->gameObject()->ActiveSelf());

    garage->CompleteObjective();
    Seconds(1.0F);
    // The placeholder stays in the expected text because Place sets only a title and an id. In the
    // upgrade test the same title ends in 2.
    EXPECT_EQ(Title(), "Upgrade the tool to level {1}") << "the refresh clip's event moved on";
    EXPECT_EQ(Project<IObjectiveSystem>().GetCurrentObjective(), tool);
    // A full delay passes before the next completion, so the closing time checked below counts
    // from the tool alone.
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY);

    tool->CompleteObjective();
    // The two checks bracket the closing: with a delay of 2.2 s, the panel is still open at 1.9 s
    // and closed by 2.5 s.
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY - 0.3F);
    EXPECT_TRUE(panel->IsActive());
    Seconds(0.6F);
    EXPECT_FALSE(panel->IsActive()) << "closed 2.2 s after the last objective";
    const std::vector<std::string> done = Completed();
    EXPECT_NE(std::find(done.begin(), done.end(), kGarage), done.end());
    EXPECT_NE(std::find(done.begin(), done.end(), kTool), done.end());
    EXPECT_EQ(PanelErrors(), "");
}

TEST_F(CampHubObjectivePanel, PressesAreIgnoredWhileTheShedDoorsLockIsTapped) {
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    RegisterCampObjectives();
    // Declared before the subscription that captures it by reference, so it outlives the callback.
    int clicks = 0;
    const engine::ScopedSubscription counted(panel->OnObjectiveClick, [&] { ++clicks; });
    panel->showObjectiveButton->ForceClick();
    // Shows that a press normally raises the event within the call itself. Without this, the
    // unchanged count during the tap animation would prove nothing.
    ASSERT_EQ(clicks, 1) << Errors();
    // The press pans the camera to the objective; presses wait for its return too.
    ICinematicsService& cinematics = Project<ICinematicsService>();
    bool returned = false;
    const engine::ScopedSubscription back(cinematics.OnCameraFocusObjectiveEnd(),
                                          [&] { returned = true; });
    // Both conditions are needed: the event shows that this pan has ended, and the second that no
    // pan is running when the next press comes.
    ASSERT_TRUE(
        session->RunUntil([&] { return returned && !cinematics.IsCameraPanning(); }, 600, kFrame));

    engine::GameObject* shed = nullptr;
    for (engine::Transform* found : session->World().FindObjectsOfType<engine::Transform>(true)) {
        // The search does not stop at a match, so with several objects of this name the last one
        // found is used.
        if (found->gameObject()->Name() == "ShedDoor") {
            shed = found->gameObject();
        }
    }
    ASSERT_NE(shed, nullptr);
    auto* taps = shed->GetComponentInChildren<TapAnimationSequence>(true);
    ASSERT_NE(taps, nullptr);
    Stand(shed->transform()->Position());
    auto* tapDialog = SceneUi().GetDialog<TapAnimationDialog>();
    taps->StartAction();
    ASSERT_TRUE(session->RunUntil([&] { return tapDialog->IsActive(); }, 300, kFrame)) << Errors();
    // The lock's widget is awaited only after this press, and the panel is pressed only once the
    // widget exists, so the press falls inside the running animation.
    tapDialog->tutorialButton->ForceClick();
    ASSERT_TRUE(
        session->RunUntil([&] { return tapDialog->CurrentWidget() != nullptr; }, 300, kFrame))
        << "the lock's widget runs the tap animation";

    panel->showObjectiveButton->ForceClick();
    EXPECT_EQ(clicks, 1) << "a press during the tap animation does nothing";

    // Cancelling ends the block, and the press that follows counts again, so the block lasts only
    // as long as the sequence.
    taps->CancelSequence();
    Frames(2);
    panel->showObjectiveButton->ForceClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(CampHubObjectivePanel, TheCampUpgradeRowCountsDownFromTwoMinutesThenAsksForTheClaim) {
    ASSERT_NO_FATAL_FAILURE(StoreToolObjectiveNext());
    ASSERT_NO_FATAL_FAILURE(EnterHub());
    Seconds(1.0F);
    ASSERT_EQ(Title(), "Upgrade the tool to level 2") << Errors();
    EXPECT_EQ(panel->progressBarText->GetText(), "1/2");
    EXPECT_TRUE(ChipsShown()) << "the price shows before the upgrade";
    EXPECT_FALSE(panel->progressInfo->ActiveSelf());

    ASSERT_NE(Camp(), nullptr) << "the camp hub has its camp";
    CampBehaviour& camp = *Camp();
    // No call here opens the upgrade dialog. Standing at the camp brings it up, and the wait below
    // allows up to 300 steps for it.
    Stand(camp.transform()->Position());
    auto* dialog = SceneUi().GetDialog<ToolUpgradeDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return dialog->IsActive(); }, 300, kFrame));
    dialog->UpgradeClicked();
    Frames(2);
    ASSERT_TRUE(camp.IsToolUpgradeInProgress());
    EXPECT_TRUE(panel->progressInfo->ActiveSelf());
    EXPECT_EQ(TimedText(), "2m");
    EXPECT_FALSE(ChipsShown()) << "no Wood missing while the camp works";
    EXPECT_FALSE(panel->toolRequirement->ActiveSelf());
    Seconds(1.5F);
    // About 118.5 s remain, which reads 1m 59s when rounded up and 1m 58s when rounded down, so
    // either text passes.
    EXPECT_THAT(TimedText(), ::testing::AnyOf("1m 59s", "1m 58s"));

    // The server's clock passes the two minutes.
    Project<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(120));
    Frames(2);
    ASSERT_TRUE(camp.IsToolUpgradeCompleted());
    EXPECT_FALSE(panel->progressInfo->ActiveSelf());
    EXPECT_TRUE(panel->toolRequirement->ActiveSelf());
    EXPECT_EQ(panel->toolRequirementText->GetText(), "Claim");
    EXPECT_FALSE(ChipsShown());

    // Looked up only after the upgrade is complete, since the claim is made through the floating
    // panel above the camp and not through the objective panel.
    ActionProgressFloatingInfo* claim = ProgressPanelOver(camp);
    ASSERT_NE(claim, nullptr);
    claim->ClaimClicked();
    Frames(1);
    EXPECT_EQ(panel->progressBarText->GetText(), "2/2");
    EXPECT_FALSE(ChipsShown()) << "the next level's price does not show on the done objective";
    EXPECT_FALSE(panel->toolRequirement->ActiveSelf());
    // Past the same delay the panel stays open here, because the camp's own registry still has an
    // objective after the tool.
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY + 0.3F);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_EQ(Title(), "Gather wood") << "on to the camp's next objective";
    EXPECT_EQ(PanelErrors(), "");
}

}  // namespace
}  // namespace game
