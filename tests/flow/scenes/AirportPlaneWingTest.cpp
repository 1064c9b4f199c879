#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/MapConfig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ResourceInfo.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SpawnedPlayer.h"
#include "tests/flow/scenes/NamedComponent.h"
#include "tests/flow/scenes/StoryEndStage.h"
#include "tests/support/AirportStory.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ExpandableTravelWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The plane at the airport, on the shipped airport: past the scientist's talk its wing asks for
// its repair, whose claim unlocks the island; then the HUD's map button calls for the flight
// and shows the island on the expedition map, whose enter button asks for the island's scene.

// Named apart from the other airport tests the build may compile beside it.
namespace game::airport_plane_wing {
namespace {

constexpr const char* kWingStep = airport_story::kPlaneWingObjective;
constexpr const char* kFlightStep = airport_story::kFlyToIslandObjective;

// The game against the local server's clock, as repairs run only online.
class AirportPlaneWing : public session_test::StoryEndStage {
protected:
    AirportPlaneWing() : StoryEndStage("airport-plane-wing") {}

    // A player at the airport with every airport step before that one done, holding that stock.
    void BootAtTheStep(const char* step, InventorySaveData stock) {
        GameSaveDataV2 progress = airport_story::PlayerAtTheAirport();
        airport_story::CompleteSteps(progress, airport_story::StepsBefore(step));
        ASSERT_NO_FATAL_FAILURE(BootInto(progress, stock));
        ASSERT_EQ(session->ActiveSceneName(), "AirportHub");
        Frames(1);  // the HUD's first frame, where its travel panel takes the map button's place
    }
    RepairableBuildingBehaviour& Wing() {
        auto* wing = NamedComponent<RepairableBuildingBehaviour>(session->World(), "PlaneWing");
        if (wing == nullptr) {
            throw std::logic_error("the airport places no plane wing");
        }
        return *wing;
    }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    // The map button the player sees, with the notice and glow it calls for a trip with.
    ExpeditionMapButton& HudMapButton() {
        auto* hud = Ui().GetDialog<GameplayDialog>();
        const auto shown =
            hud != nullptr ? hud->gameObject()->GetComponentsInChildren<ExpeditionMapButton>(false)
                           : std::vector<ExpeditionMapButton*>();
        if (shown.size() != 1U || !shown.front()->glow || !shown.front()->regularNotification) {
            throw std::logic_error("the HUD shows no one map button with its notice and glow");
        }
        return *shown.front();
    }
    // The travel panel that stands in for the HUD's map button while the nests are open.
    ExpandableTravelWidget& TravelPanel() {
        auto* hud = Ui().GetDialog<GameplayDialog>();
        auto* panel = hud != nullptr
                          ? hud->gameObject()->GetComponentInChildren<ExpandableTravelWidget>(false)
                          : nullptr;
        if (panel == nullptr) {
            throw std::logic_error("the HUD shows no travel panel");
        }
        return *panel;
    }
    static bool CallsForATrip(ExpeditionMapButton& button) {
        return button.glow->ActiveSelf() && button.regularNotification->ActiveSelf();
    }
    ExpeditionMapDialog& Map() {
        auto* map = Ui().GetDialog<ExpeditionMapDialog>();
        EXPECT_NE(map, nullptr);
        EXPECT_TRUE(Step([&] { return map->IsInitialized(); }));
        return *map;
    }
    ExpeditionMapHubWidget* IslandNode(ExpeditionMapDialog& map) {
        for (const auto& hub : map.HubWidgets()) {
            if (hub && hub->GetMapConfig() != nullptr &&
                hub->GetMapConfig()->mapType == MapType::WendriksIslandHub) {
                return hub.Get();
            }
        }
        return nullptr;
    }
    // The island's panel with the map opened and scrolled onto it.
    ExpeditionMapHubInfoWidget* IslandPanel() {
        ExpeditionMapDialog& map = Map();
        Ui().OpenDialog<ExpeditionMapDialog>();
        map.ScrollTo(MapType::WendriksIslandHub);
        Frames(10);
        ExpeditionMapHubWidget* island = IslandNode(map);
        EXPECT_NE(island, nullptr) << "the island is a hub of the map";
        return island != nullptr ? island->AttachedInfoWidget() : nullptr;
    }
    IMapsService& Maps() { return Project<IZonesFacade>().MapsService(); }
};

// Past the scientist the panel asks for the wing, which opens for its repair (20 Metal Parts and
// 30 Metal); the island stays locked, its node on the map too, until the claim, which moves
// the panel on to the flight, which the HUD's map button calls for once the claim's plane
// reaches it.
TEST_F(AirportPlaneWing, TheWingsClaimUnlocksTheIslandAndCallsForTheFlight) {
    ASSERT_NO_FATAL_FAILURE(
        BootAtTheStep(kWingStep, Holding({{"MetalParts", 20, false}, {"Metal", 30, false}})));
    ASSERT_TRUE(CurrentIs(kWingStep));
    EXPECT_EQ(Current()->Name(), "Repair the plane's wing");
    RepairableBuildingBehaviour& wing = Wing();
    ASSERT_NE(wing.Proximity(), nullptr);
    EXPECT_TRUE(wing.Proximity()->AllowedToOpen()) << "open once the scientist is talked to";
    EXPECT_FALSE(wing.Assembled());
    EXPECT_FALSE(Maps().IsMapUnlocked(MapType::WendriksIslandHub));
    ExpeditionMapHubInfoWidget* locked = IslandPanel();
    ASSERT_NE(locked, nullptr) << "scrolled on screen";
    EXPECT_EQ(locked->title->GetText(), "Wendrik's Island");
    EXPECT_TRUE(locked->lockIcon->ActiveSelf());
    EXPECT_FALSE(locked->enterHubContent->ActiveSelf());
    Map().Close();
    Frames(10);

    wing.PlaceResources("MetalParts", nullptr, {});
    wing.PlaceResources("Metal", nullptr, {});
    wing.StartAction();
    ASSERT_TRUE(wing.IsRepairInProgress()) << "20 Metal Parts and 30 Metal are its price";
    for (const char* price : {"MetalParts", "Metal"}) {
        EXPECT_EQ(Project<IInventory>().GetResource(price)->Amount(), 0) << price << " all taken";
    }
    EXPECT_FALSE(Maps().IsMapUnlocked(MapType::WendriksIslandHub))
        << "a running repair opens nothing";
    ExpandableTravelWidget& panel = TravelPanel();
    panel.CloseWidget();
    ASSERT_NE(panel.notificationIcon.Get(), nullptr);
    EXPECT_FALSE(panel.notificationIcon->ActiveSelf());
    wing.FinishAction();

    ASSERT_TRUE(wing.Assembled());
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kWingStep));
    EXPECT_TRUE(Maps().IsMapUnlocked(MapType::WendriksIslandHub));
    ASSERT_TRUE(CurrentIs(kFlightStep));
    EXPECT_EQ(Current()->Name(), "Fly to the island");
    ExpeditionMapButton& button = HudMapButton();
    EXPECT_TRUE(Step([&] { return CallsForATrip(button); })) << "the flight is called for";
    EXPECT_TRUE(panel.notificationIcon->ActiveSelf()) << "the collapsed panel shows its dot";
    ExpeditionMapHubInfoWidget* unlocked = IslandPanel();
    ASSERT_NE(unlocked, nullptr);
    EXPECT_FALSE(unlocked->lockIcon->ActiveSelf());
    EXPECT_TRUE(unlocked->enterHubContent->ActiveSelf());
}

// Short of the scientist's talk the wing stays shut.
TEST_F(AirportPlaneWing, BeforeTheScientistsTalkTheWingIsShut) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStep(airport_story::kTalkToScientistObjective, {}));
    ASSERT_TRUE(CurrentIs(airport_story::kTalkToScientistObjective));
    ASSERT_NE(Wing().Proximity(), nullptr);
    EXPECT_FALSE(Wing().Proximity()->AllowedToOpen());
}

// Standing at the wing without Metal Parts, its row's button tells the player that the
// courier makes them, which no source at the airport does.
TEST_F(AirportPlaneWing, WithoutMetalPartsTheWingsRowPointsToTheCourier) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStep(kWingStep, {}));
    ASSERT_TRUE(CurrentIs(kWingStep));
    auto* repair = Ui().GetDialog<RepairDialog>();
    ASSERT_NE(repair, nullptr) << "the airport places the repair dialog";
    ASSERT_NE(session_test::SpawnedPlayerAt(*session->Project(), Wing().transform()->Position()),
              nullptr);
    ASSERT_TRUE(Step([&] { return repair->IsActive(); })) << "standing at the wing opens it";
    EXPECT_EQ(repair->headerTitle->GetText(), "Plane wing");
    const std::vector<RepairItemWidget*>& rows = repair->Items();
    const auto parts = std::find_if(
        rows.begin(), rows.end(), [](RepairItemWidget* row) { return row->Key() == "MetalParts"; });
    ASSERT_NE(parts, rows.end());

    (*parts)->PlaceOrFind();
    Frames(5);

    auto* messages = Ui().GetDialog<InformationalDialog>();
    ASSERT_NE(messages, nullptr);
    const auto shown =
        messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false);
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->text->GetText(), "Unlock the courier first");
}

// While the flight is asked for the HUD's map button calls for it; its press shows the island
// on the expedition map, unlocked and calling too, and the island's enter button travels: the
// flight done in the airport's record, the island kept as the hub the game loads and its scene
// the one asked for.
TEST_F(AirportPlaneWing, TheMapButtonsFlightAsksForTheIsland) {
    ASSERT_NO_FATAL_FAILURE(BootAtTheStep(kFlightStep, {}));
    ASSERT_TRUE(CurrentIs(kFlightStep));
    ExpeditionMapButton& button = HudMapButton();
    ASSERT_TRUE(Step([&] {
        const engine::AnimationClip* clip = button.animationPlayer->CurrentClip();
        return clip != nullptr && clip->name == "ExpeditionMapButton_LeaveArea";
    })) << "the button plays its leave-area clip";
    EXPECT_TRUE(CallsForATrip(button));

    ExpeditionMapDialog& map = Map();
    button.ForceClick();
    // Seconds, not a glance: nothing the opening plays later may scroll the island away.
    Frames(180);
    ASSERT_TRUE(map.IsActive()) << "the press opens the map";
    ExpeditionMapHubWidget* island = IslandNode(map);
    ASSERT_NE(island, nullptr);
    EXPECT_FLOAT_EQ(map.ContentY(), 740.0F - island->GetRectTransform()->AnchoredPosition().y)
        << "scrolled to the island";
    EXPECT_EQ(island->ShownSprite(), "Sprites/ExpeditionMap/Hubs/WendriksIslandHub");
    ExpeditionMapHubInfoWidget* panel = island->AttachedInfoWidget();
    ASSERT_NE(panel, nullptr) << "the island's node is on screen";
    EXPECT_EQ(panel->title->GetText(), "Wendrik's Island");
    EXPECT_EQ(panel->ShownIcon(), "Sprites/ExpeditionMap/HubIcons/WendriksIslandHub");
    EXPECT_TRUE(panel->enterHubContent->ActiveSelf());
    EXPECT_FALSE(panel->lockIcon->ActiveSelf());
    const engine::AnimationClip* call = panel->animationPlayer->CurrentClip();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->name, "ExpeditionMapHubInfo_EnterHubCall");

    int changes = 0;
    const engine::ScopedSubscription started(Project<ISceneService>().OnSceneChangeStarted(),
                                             [&] { ++changes; });
    panel->OnEnterClicked();
    ASSERT_TRUE(Step([&] { return changes > 0; })) << "the press leaves the airport";
    EXPECT_TRUE(Project<IObjectiveSystem>().IsObjectiveCompleted(kFlightStep))
        << "entering the island is the flight";
    const auto record = Project<ISaveDataService>().LoadData<GameSaveDataV2>();
    EXPECT_EQ(record->currentHub, MapType::WendriksIslandHub);
    const std::vector<std::string>& airport =
        record->mapsData[MapType::AirportHub].completedObjectives;
    EXPECT_NE(std::find(airport.begin(), airport.end(), kFlightStep), airport.end())
        << "the flight is the airport's step";
    EXPECT_EQ(Maps().GetCurrentHubSceneName(), "WendriksIslandHub") << "the scene asked for";
}

}  // namespace
}  // namespace game::airport_plane_wing
