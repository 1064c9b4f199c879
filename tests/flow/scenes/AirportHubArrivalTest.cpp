/*
 * Boots the game from a save that names the airport as the current hub and checks how the player
 * comes into play there. With the terminal step still open the truck's drive comes first and the
 * player spawns only when it ends; with the step done the player is placed at the terminal
 * straight away. ArriveAtAirport has to run first in each test, since it fills the record and
 * starts the session that the other helpers look into.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/garage/VehicleVisuals.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/LandedPlayer.h"
#include "tests/support/AirportStory.h"
#include "ui/core/Button.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/input/IInputService.h"
#include "world/map/MapChunk.h"

namespace game {
namespace {

constexpr const char* kTerminalStep = airport_story::kTerminalObjective;
constexpr const char* kGarageDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
// The camp's way to the airport and the first visit, both done before the airport's steps.
constexpr const char* kOpenTheWay = camp_story_end::kAirportRoadObjective;
constexpr const char* kFirstEnter = camp_story_end::kTravelToAirportObjective;

// A player who has travelled from the camp to the airport, whose save says the airport is the
// current hub: the game boots straight into it.
class AirportHubArrival : public session_test::HubStage {
protected:
    // The list picks the kind of arrival: an empty one brings the truck, one holding kTerminalStep
    // does not. A failed assert in here returns only from this helper, so the tests wrap the call
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void ArriveAtAirport(const std::vector<std::string>& airportCompleted) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([&](GameSaveDataV2& record) {
            record.currentHub = MapType::AirportHub;
            record.mapsData[MapType::CampHub].completedObjectives = {kGarageDoor, kOpenTheWay,
                                                                     kFirstEnter};
            record.mapsData[MapType::AirportHub].completedObjectives = airportCompleted;
        }));
        // No EnterHubScene call is made before this, so it holds only if the boot itself followed
        // currentHub.
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "AirportHub");
    }
    IPlayerSpawnerService& Spawner() { return Project<IPlayerGameplayFacade>().Spawner(); }
    // The lookup's result is used unchecked, so the named object must be in the loaded scene.
    engine::Vector3 At(const std::string& object) {
        return Named<engine::Transform>(object)->Position();
    }
    engine::Transform* Followed() {
        ICameraBehaviour* camera = ICameraBehaviour::Instance();
        return camera != nullptr ? camera->CachedFollowTarget() : nullptr;
    }
};

TEST_F(AirportHubArrival, UntilTheTerminalStepIsDoneTheTruckDrivesInAndSetsThePlayerDownBesideIt) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtAirport({}));
    auto* truck = Named<VehicleVisualsChanger>("ArrivalTruck");
    ASSERT_TRUE(truck != nullptr && truck->PlacedVisuals() != nullptr) << "the truck's model";
    engine::AnimationPlayer* animator = truck->PlacedVisuals()->AnimationPlayer();
    ASSERT_TRUE(animator != nullptr && animator->CurrentClip() != nullptr);
    EXPECT_EQ(animator->CurrentClip()->name, "ExpeditionTruck_Arrive");
    EXPECT_EQ(Followed(), truck->transform()) << "the camera rides with the truck";
    EXPECT_FALSE(Project<IInputService>().Enabled()) << "no walking off while it drives in";
    EXPECT_FALSE(Spawner().PlayerHasSpawned());
    EXPECT_EQ(Played("Sound expeditionArriveTruck"), 1);

    // At 60 frames a second the limit is 180 frames or 3 s, which leaves half a second over the
    // 2.5 s drive.
    ASSERT_TRUE(session->RunUntil([&] { return Spawner().PlayerHasSpawned(); }, 60 * 3, kFrame))
        << "the 2.5 s arrival ends";
    PlayerBehaviour* arrived = PlayerBehaviour::Instance();
    ASSERT_NE(arrived, nullptr);
    const engine::Vector3 beside = At("TruckSpawn");
    // Only x and z are compared with the spawn point; the height is left open.
    EXPECT_NEAR(arrived->transform()->Position().x, beside.x, 0.01F);
    EXPECT_NEAR(arrived->transform()->Position().z, beside.z, 0.01F);
    EXPECT_EQ(Followed(), arrived->transform());
    EXPECT_TRUE(Project<IInputService>().Enabled());

    auto* panel = SceneUi().GetDialog<ObjectiveDialog>();
    ASSERT_NE(panel, nullptr);
    Frames(60);
    EXPECT_EQ(panel->currentObjectiveTitle->GetText(), "Go to the terminal");
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

// Walking up to the doors is the step: it starts the invasion and opens the terminal's part of
// the map; from then on the player comes back at the terminal without the truck.
TEST_F(AirportHubArrival, TheStepIsDoneAtTheTerminalsDoorsAndLaterVisitsStartThere) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtAirport({}));
    // This waits for PlayerLanded rather than for the spawn alone, with 240 frames instead of 180,
    // so that the walk to the doors starts from a player who is down.
    ASSERT_TRUE(session->RunUntil(
        [&] { return session_test::PlayerLanded(Project<IPlayerGameplayFacade>()); }, 60 * 4,
        kFrame));
    player = PlayerBehaviour::Instance();
    // The objective is held from before the walk, so the check after it asks this same step even
    // if the system has moved on to another one.
    Objective* step = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_TRUE(step != nullptr && step->Id() == kTerminalStep);
    auto* terminal = Named<MapChunk>("Terminal chunk");
    ASSERT_NE(terminal, nullptr);
    // Seeing the chunk locked first is what makes the later unlocked check prove a change.
    EXPECT_FALSE(terminal->IsChunkUnlocked());

    Stand(At("TerminalObjective"));
    EXPECT_TRUE(step->Completed()) << "the doors' area is walked into";
    EXPECT_TRUE(terminal->IsChunkUnlocked());
    EXPECT_FALSE(Project<IInputService>().Enabled()) << "the invasion holds the player";

    // The record was seeded with no airport steps, so what the second run knows of the terminal
    // step can only come from what the first run saved.
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    // There is no RunUntil here, unlike after the truck's arrival: the player must already be
    // there when the reboot returns.
    EXPECT_TRUE(Spawner().PlayerHasSpawned()) << "no truck: the player is placed at once";
    // The count runs on across the reboot: the first visit made it 1, and a second drive would
    // make it 2.
    EXPECT_EQ(Played("Sound expeditionArriveTruck"), 1) << "only the first visit's";
    const engine::Vector3 spot = At("TerminalSpawn");
    // The player and the chunk are looked up again because the pointers taken before the reboot
    // belong to the run that ended.
    player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->transform()->Position().x, spot.x, 0.01F);
    EXPECT_NEAR(player->transform()->Position().z, spot.z, 0.01F);
    EXPECT_TRUE(Named<MapChunk>("Terminal chunk")->IsChunkUnlocked());
}

// The HUD of a hub: the map button opens the expedition map, whose camp node takes the player
// back to the camp; the overlay's pause button pauses.
TEST_F(AirportHubArrival, TheHudsMapButtonOpensTheMapWhoseCampNodeTravelsBack) {
    // With the terminal step done there is no drive to wait out, so a short run of 30 frames is
    // enough before the HUD is used.
    ASSERT_NO_FATAL_FAILURE(ArriveAtAirport({kTerminalStep}));
    Frames(30);
    auto* overlay = SceneUi().GetDialog<OverlayDialog>();
    ASSERT_TRUE(overlay != nullptr && overlay->pauseButton.Get() != nullptr);
    overlay->pauseButton->ForceClick();
    Frames(2);
    auto* pause = SceneUi().GetDialog<PauseDialog>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsActive());
    // The pause dialog is closed and given 10 frames to go before the map is used, so the travel
    // does not start with it still open.
    pause->Close();
    Frames(10);

    ASSERT_NO_FATAL_FAILURE(TravelByTheHudMapTo(MapType::CampHub, "Camp", "CampHub"));
}

}  // namespace
}  // namespace game
