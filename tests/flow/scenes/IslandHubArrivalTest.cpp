#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/Checkpoints.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/LandedPlayer.h"
#include "tests/support/IslandStory.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

constexpr const char* kLookAroundStep = island_story::kLookAroundObjective;
constexpr const char* kPlaneLanded = Checkpoints::WendrikIsland::PLANE_LANDED;

// A player who repaired the plane and flew it to the island, whose save says the island is the
// current hub: the game boots straight into it.
class IslandHubArrival : public session_test::HubStage {
protected:
    void ArriveAtIsland(bool landed, const std::vector<std::string>& islandCompleted) {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLessons([&](GameSaveDataV2& record) {
            record = island_story::PlayerAtTheIsland(landed);
            island_story::CompleteSteps(record, islandCompleted);
        }));
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "WendriksIslandHub");
    }
    IPlayerSpawnerService& Spawner() { return Project<IPlayerGameplayFacade>().Spawner(); }
    bool Landed() { return Project<ICheckpointService>().IsCheckpointCompleted(kPlaneLanded); }
    engine::Vector3 At(const std::string& object) {
        return Named<engine::Transform>(object)->Position();
    }
    void ExpectPlayerAt(const std::string& spot) {
        PlayerBehaviour* placed = PlayerBehaviour::Instance();
        ASSERT_NE(placed, nullptr);
        const engine::Vector3 expected = At(spot);
        EXPECT_NEAR(placed->transform()->Position().x, expected.x, 0.01F) << spot;
        EXPECT_NEAR(placed->transform()->Position().z, expected.z, 0.01F) << spot;
        ICameraBehaviour* camera = ICameraBehaviour::Instance();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->CachedFollowTarget(), placed->transform()) << "the camera follows";
    }
};

// The first visit: the plane's landing plays with the input off, is stored as watched at once,
// and only when it ends is the player set down by the plane, input back on.
TEST_F(IslandHubArrival, TheFirstVisitPlaysTheLandingThenSetsThePlayerDownByThePlane) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland(false, {}));
    EXPECT_TRUE(Project<ICinematicsService>().IsShowingCinematic()) << "the landing plays";
    EXPECT_FALSE(Project<IInputService>().Enabled()) << "no walking off while it lands";
    EXPECT_FALSE(Spawner().PlayerHasSpawned());
    EXPECT_TRUE(Landed()) << "stored as the landing starts";

    ASSERT_TRUE(session->RunUntil([&] { return Spawner().PlayerHasSpawned(); }, 60 * 8, kFrame))
        << "the landing ends";
    auto* fade = SceneUi().GetDialog<FadeDialog>();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->IsActive()) << "the player is set down under the fade";
    EXPECT_FALSE(Project<ICinematicsService>().IsShowingCinematic());
    ExpectPlayerAt("PlaneSpawn");
    EXPECT_TRUE(Project<IInputService>().Enabled());

    auto* panel = SceneUi().GetDialog<ObjectiveDialog>();
    ASSERT_NE(panel, nullptr);
    Frames(60);
    EXPECT_EQ(panel->currentObjectiveTitle->GetText(), "Look around the island");
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

// Leaving while the plane lands and coming back: the landing was watched, the player is placed
// by the plane at once.
TEST_F(IslandHubArrival, APlayerWhoLeavesDuringTheLandingIsPlacedAtOnceOnTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland(false, {}));
    Frames(30);
    ASSERT_TRUE(Project<ICinematicsService>().IsShowingCinematic()) << "the landing plays";

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    EXPECT_FALSE(Project<ICinematicsService>().IsShowingCinematic()) << "no second landing";
    EXPECT_TRUE(Spawner().PlayerHasSpawned());
    ExpectPlayerAt("PlaneSpawn");
    EXPECT_TRUE(Project<IInputService>().Enabled());
}

// Where a player who comes back appears: by the plane until the island is looked around, by the
// beach after; neither sees the landing again.
struct ReturnCase {
    std::vector<std::string> completed;
    const char* spot;

    friend void PrintTo(const ReturnCase& visit, std::ostream* out) { *out << visit.spot; }
};

class IslandHubReturn : public IslandHubArrival,
                        public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(IslandHubReturn, ALandedPlayerIsPlacedAtOnceAtTheLatestSpot) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland(true, GetParam().completed));
    EXPECT_FALSE(Project<ICinematicsService>().IsShowingCinematic()) << "no landing";
    EXPECT_TRUE(Spawner().PlayerHasSpawned()) << "placed at once";
    ExpectPlayerAt(GetParam().spot);
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

INSTANTIATE_TEST_SUITE_P(Spots, IslandHubReturn,
                         ::testing::Values(ReturnCase{{}, "PlaneSpawn"},
                                           ReturnCase{{kLookAroundStep}, "BeachSpawn"}),
                         [](const auto& info) { return std::string(info.param.spot); });

// Walking into the area towards the beach is the step; from then on the player comes back there.
TEST_F(IslandHubArrival, WalkingTowardsTheBeachLooksAroundAndLaterVisitsStartThere) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland(false, {}));
    ASSERT_TRUE(session->RunUntil(
        [&] { return session_test::PlayerLanded(Project<IPlayerGameplayFacade>()); }, 60 * 8,
        kFrame));
    player = PlayerBehaviour::Instance();
    Objective* step = Project<IObjectiveSystem>().GetCurrentObjective();
    ASSERT_TRUE(step != nullptr && step->Id() == kLookAroundStep);

    Stand(At("LookAroundObjective"));
    EXPECT_TRUE(step->Completed()) << "the area is walked into";

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    EXPECT_TRUE(Spawner().PlayerHasSpawned()) << "no landing: the player is placed at once";
    ExpectPlayerAt("BeachSpawn");
    EXPECT_EQ(ErrorsBesideTheOfflineConfig(), "");
}

// The HUD's map button opens the expedition map, whose camp and airport nodes lead back.
struct WayBack {
    MapType hub;
    const char* title;
    const char* scene;

    friend void PrintTo(const WayBack& way, std::ostream* out) { *out << way.scene; }
};

class IslandHubWayBack : public IslandHubArrival, public ::testing::WithParamInterface<WayBack> {};

TEST_P(IslandHubWayBack, TheHudsMapButtonOpensTheMapWhoseNodeTravelsThere) {
    const WayBack& way = GetParam();
    ASSERT_NO_FATAL_FAILURE(ArriveAtIsland(true, {kLookAroundStep}));
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(TravelByTheHudMapTo(way.hub, way.title, way.scene));
}

INSTANTIATE_TEST_SUITE_P(Hubs, IslandHubWayBack,
                         ::testing::Values(WayBack{MapType::CampHub, "Camp", "CampHub"},
                                           WayBack{MapType::AirportHub, "Airport", "AirportHub"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace game
