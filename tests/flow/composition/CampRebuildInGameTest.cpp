#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "hub/radio/RadioButton.h"
#include "hub/radio/RadioStationDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectivePanelReading.h"
#include "objectives/kinds/AssembleObjective.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"

// The camp's rebuild, on the shipped camp: from tool level 20 the camp asks to be rebuilt with
// 150 Wood and 50 Metal; its claim is the camp's upgrade, which the HUD's radio waits for.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_rebuild_in_game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kRebuild = camp_story_end::kCampRebuildObjective;
constexpr const char* kCamp = "b7c2e4a1-5d36-4f8e-9a0b-6c1d2e3f4a58";
constexpr const char* kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";

// The game against the local server's clock, as the camp's repair runs only online.
class CampRebuildInGame : public session_test::ServerBackedSession {
protected:
    CampRebuildInGame() : ServerBackedSession("camp-rebuild-in-game") {}

    // A camp player with that progress, the harvest tool at `toolLevel`, holding that Wood and
    // Metal; at the story's end every shipped level is won and the garage has nothing left.
    void BootWith(GameSaveDataV2 progress, int toolLevel, bool storyEnd, int wood, int metal) {
        Boot();
        InventorySaveData stock;
        stock.weapons.push_back(WeaponSaveData{std::string(kTool), toolLevel});
        stock.currentWeaponId = kTool;
        stock.collectedResources.emplace_back("Wood", wood, false);
        stock.collectedResources.emplace_back("Metal", metal, false);
        engine::WriteBatch batch = CompleteHubSave(std::move(progress), stock);
        if (storyEnd) {
            batch.SetString(
                ExpeditionsSaveData::Type().Key(),
                ExpeditionsSaveData::Type().Write(camp_story_end::EveryShippedLevelWon()));
            batch.SetString(GarageSaveData::Type().Key(),
                            GarageSaveData::Type().Write(camp_story_end::GarageWithNothingLeft()));
        }
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        RunToHub();
    }
    // Every step of the camp's story before the rebuild done.
    static GameSaveDataV2 PastTheCourier() {
        GameSaveDataV2 progress = camp_story_end::PlayerAtTheLevels();
        progress.mapsData[MapType::CampHub].completedObjectives.insert(
            progress.mapsData[MapType::CampHub].completedObjectives.end(),
            {camp_story_end::kCurrentZoneObjective, camp_story_end::kLookAroundObjective,
             camp_story_end::kCourierMetalPartsObjective});
        return progress;
    }
    void BootAtTheStoryEnd(int toolLevel, int wood = 150, int metal = 50) {
        BootWith(PastTheCourier(), toolLevel, true, wood, metal);
    }

    CampBehaviour& Camp() {
        CampBehaviour* camp = session_test::CampOf(Project<IRepairableFacade>());
        if (camp == nullptr) {
            throw std::logic_error("the camp hub has no camp");
        }
        return *camp;
    }
    RadioButton& Radio() {
        const auto buttons = session->World().FindObjectsOfType<RadioButton>(true);
        if (buttons.size() != 1U) {
            throw std::logic_error("the HUD has no single radio button");
        }
        return *buttons.front();
    }
    static bool Shows(const RadioButton& radio) {
        const auto* group = radio.GetComponent<engine::CanvasGroup>();
        return group != nullptr && group->Alpha() == 1.0F && group->BlocksRaycasts();
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    Objective* Current() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool CurrentIs(const std::string& id) {
        return Step([&] { return Current() != nullptr && Current()->Id() == id; });
    }
    // The objective panel as the player reads it.
    std::string Panel() {
        return DescribeObjectivePanel(ReadObjectivePanel(*Ui().GetDialog<ObjectiveDialog>()));
    }
    bool Step(const std::function<bool()>& until) { return session->RunUntil(until, 600, kFrame); }
    // A tap on the radio as a finger gives it: whether it opens the station.
    bool TapOpensTheStation() {
        auto* station = Ui().GetDialog<RadioStationDialog>();
        if (station == nullptr) {
            ADD_FAILURE() << "the camp places no radio station";
            return false;
        }
        session_test::TapAt(*session, session_test::ScreenMiddle(Radio()));
        return station->IsActive();
    }
    // Walks to the camp, places its materials from the repair dialog, starts the rebuild, lets
    // its hours pass on the game's clock and claims it from the claim dialog.
    void RebuildAndClaimTheCamp() {
        CampBehaviour& camp = Camp();
        ASSERT_TRUE(camp.CampNeedsUpgrade());
        auto* dialog = Ui().GetDialog<RepairDialog>();
        auto* claim = Ui().GetDialog<ClaimDialog>();
        ASSERT_TRUE(dialog != nullptr && claim != nullptr);
        ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), camp.transform()->Position()),
                  nullptr);
        ASSERT_TRUE(Step([&] { return dialog->IsActive(); })) << "standing at the old camp";
        EXPECT_EQ(dialog->Target(), &camp);
        std::vector<std::string> keys;
        for (RepairItemWidget* row : dialog->Items()) {
            keys.push_back(row->Key());
            row->FixButton()->OnClick.Raise();
        }
        EXPECT_THAT(keys, ::testing::ElementsAre("Wood", "Metal"));
        ASSERT_TRUE(Step([&] {
            for (const RepairItemWidget* row : dialog->Items()) {
                if (!row->IsCompleted()) {
                    return false;
                }
            }
            return true;
        })) << "the placed materials land";
        dialog->ActionButtonClicked();
        ASSERT_TRUE(camp.IsRepairInProgress());
        EXPECT_EQ(camp.RepairDuration(), 4 * 60 * 60);

        auto& clock = Project<ITimeService>();
        clock.SetDebugTime(clock.DebugTime() + engine::TimeSpan::FromHours(4) +
                           engine::TimeSpan::FromMinutes(1));
        ASSERT_TRUE(Step([&] { return claim->IsActive(); })) << "the rebuilt camp waits";
        EXPECT_EQ(claim->CurrentBuilding(), &camp);
        claim->Claim();
        ASSERT_TRUE(camp.Assembled());
    }
    bool RebuildRecorded() {
        const auto& done = Project<ISaveDataService>().GetCurrentMapData().completedObjectives;
        return std::find(done.begin(), done.end(), kRebuild) != done.end();
    }
    void SaveAndStop() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
        Stop();
    }
};

// Asked for last of the story, the rebuild's claim completes it and flies the radio in, which
// then opens the station; the coil winder's plate is asked next, and the next start finds the
// radio open.
TEST_F(CampRebuildInGame, AtToolLevelTwentyTheClaimedRebuildEndsTheStoryAndOpensTheRadio) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(20));
    ASSERT_TRUE(CurrentIs(kRebuild));
    auto* step = dynamic_cast<AssembleObjective*>(Current());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->RepairableBuildingBehaviour(), &Camp());
    EXPECT_TRUE(Step([&] { return Panel() == "Rebuild the camp 0/1, Wood done, Metal done"; }))
        << Panel();
    EXPECT_FALSE(Shows(Radio()));
    EXPECT_FALSE(TapOpensTheStation()) << "the touch goes through the locked radio";

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp());
    EXPECT_TRUE(step->Completed());
    EXPECT_TRUE(RebuildRecorded());
    EXPECT_TRUE(Radio().IsProcessingFly()) << "the claim flies the radio in";
    ASSERT_TRUE(Step([&] { return Shows(Radio()); })) << "the radio lands";
    EXPECT_TRUE(TapOpensTheStation());
    EXPECT_TRUE(CurrentIs(camp_story_end::kCoilWinderPlateObjective))
        << "then the coil winder's mounting plate";
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRebuild));
    EXPECT_TRUE(Camp().Assembled());
    EXPECT_TRUE(Step([&] { return Shows(Radio()); })) << "open from the start";
    EXPECT_TRUE(TapOpensTheStation());
}

// Rebuilt while an earlier step is asked for, the camp's upgrade counts at once: the step is
// recorded, the story stays where it was and the radio opens.
TEST_F(CampRebuildInGame, ARebuildBeforeTheStepIsAskedForCountsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(BootWith(camp_story_end::PlayerAtTheLevels(), 20, false, 150, 50));
    ASSERT_TRUE(CurrentIs(camp_story_end::kCurrentZoneObjective));

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp());
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRebuild));
    EXPECT_TRUE(RebuildRecorded());
    EXPECT_EQ(Current()->Id(), camp_story_end::kCurrentZoneObjective);
    ASSERT_TRUE(Step([&] { return Shows(Radio()); }));
    EXPECT_TRUE(TapOpensTheStation());
}

// Below level 20 the camp upgrades the tool: asked for, the step shows what the rebuild will
// need while the camp's dialog is the tool's, and the radio stays locked.
TEST_F(CampRebuildInGame,
       BelowToolLevelTwentyTheStepShowsTheRebuildsNeedsAndTheCampUpgradesTheTool) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(19, 40, 0));
    ASSERT_TRUE(CurrentIs(kRebuild));
    EXPECT_TRUE(Step([&] {
        return Panel() == "Rebuild the camp 0/1, Wood missing 110, Metal missing 50";
    })) << Panel();
    CampBehaviour& camp = Camp();
    EXPECT_FALSE(camp.CampNeedsUpgrade());
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), camp.transform()->Position()),
              nullptr);
    auto* tool = Ui().GetDialog<ToolUpgradeDialog>();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(Step([&] { return tool->IsActive(); })) << "standing at the camp";
    EXPECT_FALSE(Ui().GetDialog<RepairDialog>()->IsActive());
    EXPECT_FALSE(Shows(Radio()));
}

// A camp rebuilt in a save from before the step existed: the step, once asked for, finds it
// rebuilt and is done, the coil winder's plate is asked next, and the radio opens.
TEST_F(CampRebuildInGame, ACampRebuiltInAnOlderSaveIsDoneWhenTheStepIsAskedFor) {
    GameSaveDataV2 progress = PastTheCourier();
    RepairableBuildingData rebuilt;
    rebuilt.buildingId = kCamp;
    rebuilt.actionData.emplace().isCompleted = true;
    progress.mapsData[MapType::CampHub].repairableBuildingsData.push_back(rebuilt);
    ASSERT_NO_FATAL_FAILURE(BootWith(progress, 20, true, 0, 0));
    EXPECT_TRUE(Camp().Assembled());

    EXPECT_TRUE(Step([&] { return Project<IObjectiveSystem>().IsObjectiveCompleted(kRebuild); }));
    EXPECT_TRUE(RebuildRecorded());
    EXPECT_TRUE(CurrentIs(camp_story_end::kCoilWinderPlateObjective));
    EXPECT_TRUE(Step([&] { return Shows(Radio()); }));
    EXPECT_TRUE(TapOpensTheStation());
}

}  // namespace
}  // namespace game::camp_rebuild_in_game
