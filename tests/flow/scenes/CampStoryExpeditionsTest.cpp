#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/WriteBatch.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/garage/GarageDialog.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"

// The camp's last steps, on the shipped camp: past the nests and the camp's mini-games the
// story asks for the truck at level 2, then for the levels of the zone the player has reached,
// zone after zone, then for every level left in every zone and for the truck's upgrades, steps
// that come back at each load; last, for the gold bracelet the truck's level 3 needs.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_story_expeditions {
namespace {

using camp_story_end::kCurrentZoneObjective;
using camp_story_end::kExpeditionsObjective;
using camp_story_end::kTruckBraceletObjective;
using camp_story_end::kTruckLevelObjective;
using camp_story_end::kTruckUpgradesObjective;
using Zone = ExpeditionZoneName;

class CampStoryExpeditions : public session_test::HubStage {
protected:
    // A player with the story done as given (by default to the zones' levels, the truck at
    // level 2) and the first two levels of the vacation district won; its third level is open.
    void StartInCamp(const GameSaveDataV2& progress = camp_story_end::PlayerAtTheLevels(),
                     const GarageSaveData& garage = camp_story_end::TruckAtLevelTwo()) {
        StoreEveryRecord();
        engine::WriteBatch batch;
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
        batch.SetString(GarageSaveData::Type().Key(), GarageSaveData::Type().Write(garage));
        ExpeditionsSaveData expeditions;
        camp_story_end::WinLevels(expeditions, Zone::VacationDistrict, 3, 2);
        batch.SetString(ExpeditionsSaveData::Type().Key(),
                        ExpeditionsSaveData::Type().Write(expeditions));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        panel = SceneUi().GetDialog<ObjectiveDialog>();
        ASSERT_NE(panel, nullptr);
    }
    Objective* Current() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    // The panel has moved the camp on to that step.
    bool CurrentIs(const char* id) {
        return session->RunUntil([&] { return Current() != nullptr && Current()->Id() == id; }, 300,
                                 kFrame);
    }
    std::string CurrentId() { return Current() != nullptr ? Current()->Id() : "<none>"; }
    void CompleteZone(Zone zone, int levels) {
        for (int level = 0; level < levels; ++level) {
            Project<IZonesFacade>().CompleteLevel(zone, level);
        }
    }
    // Every level of every shipped zone won, the camp loaded again: the truck's upgrades are
    // asked for.
    void WinEveryZone() {
        CompleteZone(Zone::VacationDistrict, 3);
        CompleteZone(Zone::ShoppingMall, 2);
        CompleteZone(Zone::TrainCrash, 3);
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("CampHub"));
        panel = SceneUi().GetDialog<ObjectiveDialog>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(CurrentIs(kTruckUpgradesObjective)) << CurrentId();
    }
    // The garage objective waited out and claimed, started or not.
    void ClaimGarageObjective(int level, int objective) {
        IGarageObjectivesService& garage = Project<IGarageObjectivesService>();
        garage.GetLevelObjectiveData(level, objective);
        garage.ForceCompleteObjective(level, objective);
        ASSERT_TRUE(garage.TryClaimObjective(level, objective));
    }
    std::vector<std::string> CampCompleted() {
        const auto progress = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
        return progress->mapsData.At(MapType::CampHub).completedObjectives;
    }

    ObjectiveDialog* panel = nullptr;
};

// The zone step counts the won levels of the zone the player has reached, read as it starts,
// and follows the player from zone to zone; it is done when the camp loads with every level of
// every zone won, and the expeditions step after it is then done at each load without being
// kept as done; the truck's upgrades follow, asked for while the garage has one left, then the
// bracelet its level 3 also needs, then the end steps, from the look around from the lookout.
TEST_F(CampStoryExpeditions, PastItsMiniGamesTheCampAsksForTheLevelsOfEachZoneInTurn) {
    ASSERT_NO_FATAL_FAILURE(StartInCamp());
    ASSERT_TRUE(CurrentIs(kCurrentZoneObjective)) << CurrentId();
    EXPECT_EQ(Current()->Name(), "Complete all levels in Vacation District");
    EXPECT_EQ(Current()->PointsCollected(), 2);
    EXPECT_EQ(Current()->GetPointsRequirement(), 3);
    EXPECT_EQ(panel->currentObjectiveTitle->GetText(), "Complete all levels in Vacation District");

    panel->showObjectiveButton->ForceClick();
    Frames(30);
    auto* levels = SceneUi().GetDialog<ExpeditionZoneLevelsDialog>();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->IsActive()) << "the step's tap opens the zone's levels";

    CompleteZone(Zone::VacationDistrict, 3);
    Frames(120);
    EXPECT_EQ(Current()->Name(), "Complete all levels in Vacation District")
        << "the zone is read when the step starts";
    ASSERT_NO_FATAL_FAILURE(EnterHubScene("CampHub"));
    ASSERT_TRUE(CurrentIs(kCurrentZoneObjective)) << CurrentId();
    EXPECT_EQ(Current()->Name(), "Complete all levels in Shopping Mall");
    EXPECT_EQ(Current()->PointsCollected(), 0);
    EXPECT_EQ(Current()->GetPointsRequirement(), 1) << "the mall's first level is open";

    // Past them the truck's upgrades are asked for while the garage has one left.
    ASSERT_NO_FATAL_FAILURE(WinEveryZone());
    EXPECT_EQ(Current()->Name(), "Upgrade the truck in the garage");
    ASSERT_NO_FATAL_FAILURE(ClaimGarageObjective(1, 0));
    ASSERT_TRUE(CurrentIs(kTruckBraceletObjective)) << CurrentId();
    ASSERT_NO_FATAL_FAILURE(ClaimGarageObjective(1, 1));
    // The garage done, the end steps follow, first the look around from the lookout.
    ASSERT_TRUE(CurrentIs(camp_story_end::kLookAroundObjective)) << CurrentId();
    for (int load = 0; load < 2; ++load) {
        ASSERT_NO_FATAL_FAILURE(EnterHubScene("CampHub"));
        ASSERT_TRUE(CurrentIs(camp_story_end::kLookAroundObjective))
            << "load " << load << ", the garage done: " << CurrentId();
        EXPECT_THAT(CampCompleted(), ::testing::Contains(kCurrentZoneObjective).Times(1));
        for (const char* repeating : {kExpeditionsObjective, kTruckUpgradesObjective}) {
            EXPECT_THAT(CampCompleted(), ::testing::Not(::testing::Contains(repeating)))
                << repeating << " is asked for again at the next load";
        }
    }
}

// Past the water valve the story asks for the truck at level 2, counted from its first level,
// and the claim of the garage objective that levels it up moves the story on to the supply
// depot.
TEST_F(CampStoryExpeditions, PastTheValveTheCampAsksForTheTruckAtLevelTwo) {
    ASSERT_NO_FATAL_FAILURE(
        StartInCamp(camp_story_end::CampPlayerWith(camp_story_end::StoryToTheTruck()),
                    camp_story_end::TruckReadyForLevelTwo()));
    ASSERT_TRUE(CurrentIs(kTruckLevelObjective)) << CurrentId();
    EXPECT_EQ(Current()->Name(), "Bring the truck to level 2");
    EXPECT_EQ(Current()->PointsCollected(), 1);
    EXPECT_EQ(Current()->GetPointsRequirement(), 2);
    Frames(60);
    EXPECT_TRUE(CurrentIs(kTruckLevelObjective)) << "a waited-out objective is not a level";

    ASSERT_TRUE(Project<IGarageObjectivesService>().TryClaimObjective(0, 1));
    ASSERT_TRUE(CurrentIs(camp_story_end::kDepotRubbleObjective)) << CurrentId();
    EXPECT_THAT(CampCompleted(), ::testing::Contains(kTruckLevelObjective));
}

// Past the truck's Metal its level 3 still asks for the gold bracelet of the district's first
// level: the step names it, its tap opens the garage on that objective's card, which leads to the
// level while the bracelet is missing; with the bracelet found and the Metal held the card starts,
// and its claim completes the step, kept as done.
TEST_F(CampStoryExpeditions, PastTheTrucksMetalTheCampAsksForTheGoldBraceletOfItsLevelThree) {
    ASSERT_NO_FATAL_FAILURE(StartInCamp());
    ASSERT_NO_FATAL_FAILURE(WinEveryZone());
    ASSERT_NO_FATAL_FAILURE(ClaimGarageObjective(1, 0));
    ASSERT_TRUE(CurrentIs(kTruckBraceletObjective)) << CurrentId();
    EXPECT_EQ(Current()->Name(), "Bring the Gold Bracelet to the truck");
    EXPECT_EQ(Current()->PointsCollected(), 0);
    Frames(60);
    EXPECT_TRUE(CurrentIs(kTruckBraceletObjective)) << "the bracelet's objective is not claimed";

    panel->showObjectiveButton->ForceClick();
    auto* garageDialog = SceneUi().GetDialog<GarageDialog>();
    ASSERT_NE(garageDialog, nullptr);
    GarageObjectiveWidget* card = nullptr;
    ASSERT_TRUE(session->RunUntil(
        [&] {
            for (const auto& widget : garageDialog->ObjectiveWidgets()) {
                if (widget && widget->ObjectiveIndex() == 1 &&
                    widget->glowImage->gameObject()->ActiveSelf()) {
                    card = widget.Get();
                }
            }
            return card != nullptr;
        },
        120, kFrame))
        << "the step's tap opens the garage and flashes the bracelet's card";
    EXPECT_TRUE(garageDialog->IsActive());
    EXPECT_TRUE(card->goToExpeditionButton->gameObject()->ActiveSelf())
        << "the missing bracelet lies in a level";
    EXPECT_FALSE(card->upgradeButton->gameObject()->ActiveSelf());

    const char* bracelet = "2a070104-97a2-5cca-9578-44db89defcd6";
    Project<ISaveDataService>().LoadData<InventorySaveData>()->collectedUniqueItemsIds.push_back(
        bracelet);
    IInventory& inventory = Project<IInventory>();
    inventory.GetResource("GoldBracelet")->Add(1, "test");
    const int metal = inventory.GetResource("Metal")->Amount();
    inventory.GetResource("Metal")->Add(10, "test");
    ASSERT_TRUE(card->upgradeButton->gameObject()->ActiveSelf()) << "its price is held";
    card->upgradeButton->ForceClick();
    IGarageObjectivesService& garage = Project<IGarageObjectivesService>();
    EXPECT_TRUE(garage.IsObjectiveInProgress(1, 1));
    EXPECT_EQ(inventory.GetResource("Metal")->Amount(), metal) << "the start pays the Metal";
    garage.ForceCompleteObjective(1, 1);
    ASSERT_TRUE(garage.TryClaimObjective(1, 1));
    ASSERT_TRUE(CurrentIs(camp_story_end::kLookAroundObjective)) << CurrentId();
    EXPECT_EQ(Project<IGarageProgressService>().GetVehicleCurrentLevelIndex(), 2)
        << "both objectives of its level claimed";
    EXPECT_THAT(CampCompleted(), ::testing::Contains(kTruckBraceletObjective));
}

}  // namespace
}  // namespace game::camp_story_expeditions
