#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/storage/WriteBatch.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "hub/maps/MapButton.h"
#include "hub/maps/MapDialog.h"
#include "hub/radio/RadioButton.h"
#include "hub/radio/RadioStationDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectivePanelReading.h"
#include "objectives/kinds/AssembleObjective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"
#include "world/map/MapChunk.h"

// The camp's rebuild, on the shipped camp: from tool level 20 the camp asks to be rebuilt with
// 150 Wood and 50 Metal; its claim is the camp's upgrade, which the HUD's radio waits for. The
// rebuilt camp then asks for a look at the map, done by the HUD's map button.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_rebuild_in_game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr const char* kRebuild = camp_story_end::kCampRebuildObjective;
constexpr const char* kOpenMap = camp_story_end::kOpenMapObjective;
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
        const engine::WriteBatch batch = storyEnd ? StoryEndHubSave(std::move(progress), stock)
                                                  : CompleteHubSave(std::move(progress), stock);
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
    MapButton& Map() {
        const auto buttons = session->World().FindObjectsOfType<MapButton>(true);
        if (buttons.size() != 1U) {
            throw std::logic_error("the HUD has no single map button");
        }
        return *buttons.front();
    }
    // A tap on the HUD's map as a finger gives it: whether it opens the map.
    bool TapOpensTheMap() {
        auto* map = Ui().GetDialog<MapDialog>();
        if (map == nullptr) {
            ADD_FAILURE() << "the camp places no map";
            return false;
        }
        session_test::TapAt(*session, session_test::ScreenMiddle(Map()));
        return Step([&] { return map->IsActive(); });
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
    // its hours pass on the game's clock and claims it from the claim dialog, or from the
    // progress panel over the camp.
    void RebuildAndClaimTheCamp(bool fromTheProgressPanel = false) {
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
        if (fromTheProgressPanel) {
            const auto panels = session_test::PanelsOver(session->World(), camp);
            ASSERT_EQ(panels.size(), 1U) << "a progress panel floats over the camp";
            panels.front()->ClaimClicked();
        } else {
            claim->Claim();
        }
        ASSERT_TRUE(camp.Assembled());
    }
    // The back lot's spawn point, none once its walker was killed for good.
    EnemySpawner2* BackLotPoint() {
        for (EnemySpawner2* point : session->World().FindObjectsOfType<EnemySpawner2>(true)) {
            if (point->gameObject()->Name() == "BackLotWalker") {
                return point;
            }
        }
        return nullptr;
    }
    // The living walker the back lot let out, if any.
    ActorHealth* BackLotWalker() {
        EnemySpawner2* point = BackLotPoint();
        if (point == nullptr) {
            return nullptr;
        }
        for (const engine::Ref<ActorView>& actor : point->SpawnedActors()) {
            ActorHealth* health = actor ? actor.Get()->GetComponent<ActorHealth>() : nullptr;
            if (health != nullptr && health->Alive()) {
                return health;
            }
        }
        return nullptr;
    }
    bool Recorded(const char* step) {
        const auto& done = Project<ISaveDataService>().GetCurrentMapData().completedObjectives;
        return std::find(done.begin(), done.end(), step) != done.end();
    }
    void SaveAndStop() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
        Stop();
    }
};

// The rebuild's claim completes it and flies the radio in, which then opens the station; the
// story's last step, a look at the map, is asked next, and the next start finds the radio open.
TEST_F(CampRebuildInGame, AtToolLevelTwentyTheClaimedRebuildOpensTheRadioAndAsksForTheMap) {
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
    EXPECT_TRUE(Recorded(kRebuild));
    EXPECT_TRUE(Radio().IsProcessingFly()) << "the claim flies the radio in";
    ASSERT_TRUE(Step([&] { return Shows(Radio()); })) << "the radio lands";
    EXPECT_TRUE(TapOpensTheStation());
    EXPECT_TRUE(CurrentIs(kOpenMap)) << "the map is asked for last";
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRebuild));
    EXPECT_TRUE(Camp().Assembled());
    EXPECT_TRUE(Step([&] { return Shows(Radio()); })) << "open from the start";
    EXPECT_TRUE(TapOpensTheStation());
}

// The back lot behind the workshop stays shut with the walker in it until the rebuild's claim
// opens it: the walker comes out then, and at every start while it lives; killed, it is gone for
// good.
TEST_F(CampRebuildInGame, TheClaimOpensTheBackLotWhoseWalkerComesOutUntilItIsKilled) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(20));
    EnemySpawner2* point = BackLotPoint();
    ASSERT_NE(point, nullptr);
    const auto* lot = point->GetComponentInParent<MapChunk>();
    ASSERT_NE(lot, nullptr);
    EXPECT_FALSE(lot->IsChunkUnlocked());
    session->RunUntil([] { return false; }, 120, kFrame);
    EXPECT_TRUE(point->SpawnedActors().empty()) << "nothing comes while the lot is shut";

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp());
    EXPECT_TRUE(lot->IsChunkUnlocked());
    ASSERT_TRUE(Step([&] { return BackLotWalker() != nullptr; })) << "the walker comes out";
    EXPECT_LT(engine::Vector3::Distance(BackLotWalker()->transform()->Position(),
                                        point->transform()->Position()),
              1.0F);
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    ASSERT_TRUE(Step([&] { return BackLotWalker() != nullptr; })) << "out again at the start";
    PlayerBehaviour* player =
        session_test::SpawnedPlayerAt(*session->Project(), Camp().transform()->Position());
    ASSERT_NE(player, nullptr);
    ActorHealth& walker = *BackLotWalker();
    walker.TakeDamage(DamageArgs(walker.MaxHealth() * 2, player, &walker));
    ASSERT_FALSE(walker.Alive());
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    session->RunUntil([] { return false; }, 120, kFrame);
    EXPECT_EQ(BackLotPoint(), nullptr) << "the killed walker's point is gone";
}

// Rebuilt while an earlier step is asked for, the camp's upgrade counts at once: the step is
// recorded, the story stays where it was and the radio opens.
TEST_F(CampRebuildInGame, ARebuildBeforeTheStepIsAskedForCountsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(BootWith(camp_story_end::PlayerAtTheLevels(), 20, false, 150, 50));
    ASSERT_TRUE(CurrentIs(camp_story_end::kCurrentZoneObjective));

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp());
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRebuild));
    EXPECT_TRUE(Recorded(kRebuild));
    EXPECT_EQ(Current()->Id(), camp_story_end::kCurrentZoneObjective);
    ASSERT_TRUE(Step([&] { return Shows(Radio()); }));
    EXPECT_TRUE(TapOpensTheStation());
}

// Claimed from the progress panel over the camp, which flies nothing in, the rebuild opens the
// radio whether its step is asked for or an earlier one is, and the next start finds it open.
class CampRebuildFromThePanel : public CampRebuildInGame,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(CampRebuildFromThePanel, OpensTheRadioWhicheverStepIsAskedFor) {
    const bool asked = GetParam();
    if (asked) {
        ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(20));
        ASSERT_TRUE(CurrentIs(kRebuild));
    } else {
        ASSERT_NO_FATAL_FAILURE(BootWith(camp_story_end::PlayerAtTheLevels(), 20, false, 150, 50));
        ASSERT_TRUE(CurrentIs(camp_story_end::kCurrentZoneObjective));
    }
    EXPECT_FALSE(Shows(Radio()));

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp(true));
    EXPECT_TRUE(Recorded(kRebuild));
    EXPECT_FALSE(Radio().IsProcessingFly()) << "only the claim dialog flies the radio in";
    ASSERT_TRUE(Step([&] { return Shows(Radio()); })) << "the radio opens up";
    EXPECT_TRUE(TapOpensTheStation());
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    EXPECT_TRUE(Step([&] { return Shows(Radio()); })) << "open from the start";
    EXPECT_TRUE(TapOpensTheStation());
}

INSTANTIATE_TEST_SUITE_P(CampRebuildInGame, CampRebuildFromThePanel, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "StepAskedFor" : "EarlierStepAsked");
                         });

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
    EXPECT_TRUE(Recorded(kRebuild));
    EXPECT_TRUE(CurrentIs(kOpenMap));
    EXPECT_TRUE(Step([&] { return Shows(Radio()); }));
    EXPECT_TRUE(TapOpensTheStation());
}

// Past the rebuild the panel asks for the map; the HUD's map button opens it and moves the story
// on to the coil winder's plate, which the next start keeps.
TEST_F(CampRebuildInGame, PastTheRebuildTheHudsMapButtonOpensTheMapAndAsksForTheWindersPlate) {
    GameSaveDataV2 progress = PastTheCourier();
    progress.mapsData[MapType::CampHub].completedObjectives.emplace_back(kRebuild);
    ASSERT_NO_FATAL_FAILURE(BootWith(progress, 20, true, 0, 0));
    ASSERT_TRUE(CurrentIs(kOpenMap));
    EXPECT_TRUE(Step([&] { return Panel() == "Open the map 0/1"; })) << Panel();

    EXPECT_TRUE(TapOpensTheMap());
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kOpenMap));
    EXPECT_TRUE(Recorded(kOpenMap));
    EXPECT_TRUE(Step([&] { return CurrentIs(camp_story_end::kCoilWinderPlateObjective); }))
        << "then the coil winder's mounting plate";
    ASSERT_NO_FATAL_FAILURE(SaveAndStop());

    Boot();
    RunToHub();
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kOpenMap));
    EXPECT_TRUE(Step([&] { return CurrentIs(camp_story_end::kCoilWinderPlateObjective); }));
}

// A look at the map while the rebuild is still asked for counts for nothing: once the camp is
// rebuilt the panel asks for the map untouched.
TEST_F(CampRebuildInGame, AMapOpenedBeforeTheRebuildLeavesItsStepToBeAskedFor) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStoryEnd(20));
    ASSERT_TRUE(CurrentIs(kRebuild));
    EXPECT_TRUE(TapOpensTheMap());
    auto* map = Ui().GetDialog<MapDialog>();
    map->Close();
    ASSERT_TRUE(Step([&] { return !map->IsActive(); }));
    EXPECT_FALSE(Project<IObjectiveSystem>().IsObjectiveCompleted(kOpenMap));

    ASSERT_NO_FATAL_FAILURE(RebuildAndClaimTheCamp());
    ASSERT_TRUE(CurrentIs(kOpenMap));
    EXPECT_TRUE(Step([&] { return Panel() == "Open the map 0/1"; })) << Panel();
    EXPECT_FALSE(Recorded(kOpenMap));
}

}  // namespace
}  // namespace game::camp_rebuild_in_game
