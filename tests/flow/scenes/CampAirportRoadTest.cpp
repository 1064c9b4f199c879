#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/records/MapConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ResourceInfo.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/scenes/NamedComponent.h"
#include "tests/flow/scenes/StoryEndStage.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/hud/GameplayDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The camp's road to the airport, on the shipped camp: past the coil winder's repair the road
// gate at the camp's west edge asks for its repair, whose claim unlocks the airport; then the
// HUD's map button calls for the trip and shows the airport on the expedition map, whose enter
// button takes the player there.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_airport_road {
namespace {

constexpr const char* kRoadStep = camp_story_end::kAirportRoadObjective;
constexpr const char* kTravelStep = camp_story_end::kTravelToAirportObjective;

// The game against the local server's clock, as repairs run only online.
class CampAirportRoad : public session_test::StoryEndStage {
protected:
    CampAirportRoad() : StoryEndStage("camp-airport-road") {}

    // A camp player past the coil winder's repair (every shipped level won, the garage done),
    // with those steps after it done and holding that stock.
    void BootPastTheWinder(const std::vector<std::string>& alsoDone, InventorySaveData stock) {
        const GameSaveDataV2 progress =
            camp_story_end::AlsoDone(camp_story_end::PlayerPastTheCoilWinder(), alsoDone);
        ASSERT_NO_FATAL_FAILURE(BootInto(progress, stock));
    }
    RepairableBuildingBehaviour& Gate() {
        auto* gate =
            NamedComponent<RepairableBuildingBehaviour>(session->World(), "AirportRoadGate");
        EXPECT_NE(gate, nullptr) << "the camp places its road gate";
        return *gate;
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // The map button the player sees: the travel panel's, past the nests.
    ExpeditionMapButton& HudMapButton() {
        auto* hud = Ui().GetDialog<GameplayDialog>();
        EXPECT_NE(hud, nullptr);
        const auto shown = hud->gameObject()->GetComponentsInChildren<ExpeditionMapButton>(false);
        EXPECT_EQ(shown.size(), 1U);
        return *shown.front();
    }
    IMapsService& Maps() { return Project<IZonesFacade>().MapsService(); }
};

// Past the winder the panel asks for the road to the airport, whose gate opens for its repair
// (10 planks and 15 Metal); the airport stays locked until the claim, which also moves the
// panel on to the trip there, which the HUD's map button calls for as it starts.
TEST_F(CampAirportRoad, TheRoadGatesClaimUnlocksTheAirport) {
    ASSERT_NO_FATAL_FAILURE(
        BootPastTheWinder({}, Holding({{"WoodenPlank", 10, false}, {"Metal", 15, false}})));
    ASSERT_TRUE(CurrentIs(kRoadStep));
    EXPECT_EQ(Current()->Name(), "Open the road to the airport");
    RepairableBuildingBehaviour& gate = Gate();
    ASSERT_NE(gate.Proximity(), nullptr);
    EXPECT_TRUE(gate.Proximity()->AllowedToOpen()) << "open once the winder works";
    EXPECT_FALSE(gate.Assembled());
    EXPECT_FALSE(Maps().IsMapUnlocked(MapType::AirportHub));
    ExpeditionMapButton& button = HudMapButton();
    EXPECT_FALSE(button.glow->ActiveSelf()) << "no trip to call for yet";

    gate.PlaceResources("WoodenPlank", nullptr, {});
    gate.PlaceResources("Metal", nullptr, {});
    gate.StartAction();
    ASSERT_TRUE(gate.IsRepairInProgress()) << "10 planks and 15 Metal are its price";
    EXPECT_FALSE(Maps().IsMapUnlocked(MapType::AirportHub)) << "a running repair opens nothing";
    gate.FinishAction();

    ASSERT_TRUE(gate.Assembled());
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kRoadStep));
    EXPECT_TRUE(Maps().IsMapUnlocked(MapType::AirportHub));
    ASSERT_TRUE(CurrentIs(kTravelStep));
    EXPECT_EQ(Current()->Name(), "Travel to the airport");
    EXPECT_TRUE(button.glow->ActiveSelf()) << "the trip's start calls for it at once";
    EXPECT_TRUE(button.regularNotification->ActiveSelf());
}

// A camp still short of the winder's repair keeps the gate shut.
TEST_F(CampAirportRoad, BeforeTheWindersRepairTheGateIsShut) {
    Boot();
    GameSaveDataV2 progress = camp_story_end::PlayerPastTheMap();
    progress.mapsData[MapType::CampHub].completedObjectives.push_back(
        camp_story_end::kCoilWinderPlateObjective);
    ASSERT_TRUE(session->Host().Settings().Apply(StoryEndHubSave(progress, {})).Ok());
    RunToHub();
    ASSERT_TRUE(CurrentIs(camp_story_end::kCoilWinderObjective));
    ASSERT_NE(Gate().Proximity(), nullptr);
    EXPECT_FALSE(Gate().Proximity()->AllowedToOpen());
}

// While the trip is asked for the HUD's map button calls for it; its press shows the airport
// on the expedition map, unlocked, new and calling too, and the airport's enter button travels
// there: the airport loads into hub play, the trip done in the camp's record and the airport
// kept as the hub the next start loads.
TEST_F(CampAirportRoad, TheMapButtonsTripLoadsTheAirport) {
    ASSERT_NO_FATAL_FAILURE(BootPastTheWinder({kRoadStep}, {}));
    ASSERT_TRUE(CurrentIs(kTravelStep));
    ExpeditionMapButton& button = HudMapButton();
    ASSERT_TRUE(Step([&] {
        const engine::AnimationClip* clip = button.animationPlayer->CurrentClip();
        return clip != nullptr && clip->name == "ExpeditionMapButton_LeaveArea";
    })) << "the button plays its leave-area clip";
    EXPECT_TRUE(button.regularNotification->ActiveSelf());
    EXPECT_TRUE(button.glow->ActiveSelf());

    auto* map = Ui().GetDialog<ExpeditionMapDialog>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(Step([&] { return map->IsInitialized(); }));
    button.ForceClick();
    Frames(10);
    ASSERT_TRUE(map->IsActive()) << "the press opens the map";
    ASSERT_EQ(map->HubWidgets().size(), 3U) << "the camp, the airport and the island";
    ExpeditionMapHubWidget& airport = *map->HubWidgets()[1];
    ASSERT_NE(airport.GetMapConfig(), nullptr);
    EXPECT_EQ(airport.GetMapConfig()->mapType, MapType::AirportHub);
    EXPECT_FLOAT_EQ(map->ContentY(), 740.0F - airport.GetRectTransform()->AnchoredPosition().y)
        << "scrolled to the airport";
    EXPECT_EQ(airport.ShownSprite(), "Sprites/ExpeditionMap/Hubs/AirportHub");
    ExpeditionMapHubInfoWidget* panel = airport.AttachedInfoWidget();
    ASSERT_NE(panel, nullptr) << "the airport's node is on screen";
    EXPECT_EQ(panel->title->GetText(), "Airport");
    EXPECT_TRUE(panel->enterHubContent->ActiveSelf());
    EXPECT_TRUE(panel->newIcon->ActiveSelf()) << "never entered";
    EXPECT_FALSE(panel->lockIcon->ActiveSelf());
    const engine::AnimationClip* call = panel->animationPlayer->CurrentClip();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->name, "ExpeditionMapHubInfo_EnterHubCall");

    panel->OnEnterClicked();
    ASSERT_TRUE(Step(
        [&] {
            return session->ActiveSceneName() == "AirportHub" &&
                   session->ActiveStateName() == "HarvestingState";
        },
        900))
        << session->ActiveSceneName() << " " << session->ActiveStateName();
    const auto record = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_EQ(record->currentHub, MapType::AirportHub);
    const std::vector<std::string>& camp = record->mapsData[MapType::CampHub].completedObjectives;
    EXPECT_NE(std::find(camp.begin(), camp.end(), kTravelStep), camp.end())
        << "the trip is the camp's step";
    EXPECT_FALSE(Maps().IsMapBadgeActive(MapType::AirportHub)) << "entered now";

    ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    Stop();
    Boot();
    RunToHub();
    EXPECT_EQ(session->ActiveSceneName(), "AirportHub") << "the next start goes on there";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kTravelStep));
}

}  // namespace
}  // namespace game::camp_airport_road
