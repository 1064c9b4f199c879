/*
 * Starts the full game from a stored save and checks two things that the tutorial record decides:
 * where the player stands and whether harvesting is on. Each test applies the complete hub save,
 * then a progress record with one completed level, and starts the session last, so that the start
 * finds both. It then waits for HarvestingState and steps two more frames before it looks at the
 * player.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/gameplay/PlayerSpawnPointTutorialZone.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The two flags agree in both rows but do different work: the first shapes the stored save, the
// second picks the spawn point expected from it.
struct TutorialCase {
    const char* name;
    bool tutorialCompleted;
    bool atTheCamp;
};

// The whole game over the shipped data for a player whose opening level is the tutorial: the
// tutorial zone's spawn point makes the player and the hub's play state places it.
class TutorialZoneSpawn : public session_test::Session,
                          public ::testing::WithParamInterface<TutorialCase> {};
using TutorialZoneSpawnGate = session_test::Session;

TEST_P(TutorialZoneSpawn, ThePlayerStartsAtTheTutorialUntilItIsCompletedThenAtTheCamp) {
    // The complete save goes in first, so that the progress record applied below has the last word
    // under its own key.
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    GameSaveDataV2 progress;
    progress.completedLevel = 1;
    if (GetParam().tutorialCompleted) {
        progress.completedTutorials.push_back("BreakingResourceTutorial");
    }
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());

    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    // The condition is never true, so this steps its full two frames of 1/60 s.
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);

    auto* point = session->World().FindObjectOfType<PlayerSpawnPointTutorialZone>();
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->campSpawn && point->tutorialSpawn);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->gameObject()->ActiveInHierarchy());
    const engine::Vector3 expected =
        GetParam().atTheCamp ? point->campSpawn->Position() : point->tutorialSpawn->Position();
    // A distance below 0.05 is accepted instead of an exact match of the two positions.
    EXPECT_LT(engine::Vector3::Distance(player->transform()->Position(), expected), 0.05F);
    // The bracket is left open in the search text, so a message whose tag merely begins with
    // PlayerSpawn counts too.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[PlayerSpawn"));
}

// Before the tutorial is done nothing is struck in the tutorial zone until the player taps the
// objective panel, and then a second later.
TEST_F(TutorialZoneSpawnGate, TheFirstSwingWaitsForATapOnTheObjectivePanelAndASecond) {
    ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, {})).Ok());
    GameSaveDataV2 progress;
    // No completed tutorial is added here, and that is what keeps harvesting off at first.
    progress.completedLevel = 1;
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
    auto* harvesting = PlayerBehaviour::Instance()->GetPlugin<PlayerHarvesting>();
    ASSERT_NE(harvesting, nullptr);
    EXPECT_FALSE(harvesting->HarvestingEnabled());

    auto* panel = session->World().FindObjectOfType<ObjectiveDialog>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->showObjectiveButton);
    // A tap only counts while no camera pan runs.
    ASSERT_TRUE(session->RunUntil(
        [this] { return !Project<ICinematicsService>().IsCameraPanning(); }, 600, 1.0F / 60.0F));
    panel->showObjectiveButton->OnClick.Raise();
    // Fifty frames of 1/60 s are about 0.83 s, still short of the second.
    session->RunUntil([] { return false; }, 50, 1.0F / 60.0F);
    EXPECT_FALSE(harvesting->HarvestingEnabled()) << "0.8 s after the tap";
    // Twenty more make 70 frames, about 1.17 s since the tap, so the second has passed.
    session->RunUntil([] { return false; }, 20, 1.0F / 60.0F);
    EXPECT_TRUE(harvesting->HarvestingEnabled());
}

// The row's name becomes the end of the test's name, so it has to be unique.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialZoneSpawn,
                         ::testing::Values(TutorialCase{"NotCompleted", false, false},
                                           TutorialCase{"Completed", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
