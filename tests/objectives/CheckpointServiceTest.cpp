/*
 * Checks that checkpoints complete once, by exact id, and reach both the event and the save. The
 * fixture resolves the service from the scene's container and collects each raised id, so a test
 * completes checkpoints and compares that list, the saved documents and the log.
 */
#include <gmock/gmock.h>

#include "objectives/Checkpoint.h"
#include "objectives/Checkpoints.h"
#include "objectives/ObjectiveSceneFixture.h"

namespace objectives_test {
namespace {

using ::testing::ElementsAre;

class Checkpoints : public ObjectiveScene {
protected:
    ICheckpointService& service() { return container.Resolve<ICheckpointService>(); }
    std::vector<std::string> raised;
    // Has to stay declared after raised: the handler writes to that list, and members are
    // destroyed in reverse order, so the subscription ends first.
    engine::ScopedSubscription completed{service().OnCheckpointCompleted(),
                                         [this](const std::string& id) { raised.push_back(id); }};
};

TEST_F(Checkpoints, ASecondCompletionRaisesChangesAndSavesNothing) {
    service().CompleteCheckpoint(game::Checkpoints::WendrikIsland::PLANE_LANDED);
    const std::string saved = saves.documents.at(GameSaveDataV2::Type().Key());
    // Emptied so that a write by the second completion would show up as a new document.
    saves.documents.clear();
    service().CompleteCheckpoint("PLANE_LANDED");

    EXPECT_THAT(raised, ElementsAre("PLANE_LANDED"));
    EXPECT_TRUE(saves.documents.empty());
    EXPECT_NE(saved.find("\"completedCheckpoints\":[\"PLANE_LANDED\"]"), std::string::npos);
    // The documents are empty by now, so this list is not read back from them.
    EXPECT_THAT(saves.LoadData<GameSaveDataV2>()->completedCheckpoints,
                ElementsAre("PLANE_LANDED"));
}

TEST_F(Checkpoints, IdsAreComparedExactlyAndAnEmptyIdNeverCompletes) {
    service().CompleteCheckpoint("FIRST_BOSS_OPEN");
    service().CompleteCheckpoint("");
    EXPECT_TRUE(service().IsCheckpointCompleted("FIRST_BOSS_OPEN"));
    EXPECT_FALSE(service().IsCheckpointCompleted("first_boss_open"));
    EXPECT_FALSE(service().IsCheckpointCompleted(""));
    EXPECT_THAT(raised, ElementsAre("FIRST_BOSS_OPEN"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "without an id"));
}

TEST_F(Checkpoints, ACheckpointComponentCompletesAndTestsItsChosenId) {
    Checkpoint* checkpoint = nullptr;
    Construct([&] {
        engine::GameObject* door = world.CreateGameObject("Door");
        checkpoint = door->AddComponent<Checkpoint>();
        // The id is chosen before the injection, so the component is complete when it receives its
        // dependencies.
        checkpoint->id = {game::Checkpoints::Airport::PLUMBING_ROOM_DOOR_OPENED,
                          "PLUMBING_ROOM_DOOR_OPENED"};
        container.Instantiator().InjectGameObject(*door);
    });
    EXPECT_FALSE(checkpoint->IsCompleted());
    checkpoint->Complete();
    EXPECT_TRUE(checkpoint->IsCompleted());
    EXPECT_THAT(raised, ElementsAre("PLUMBING_ROOM_DOOR_OPENED"));
    checkpoint->gameObject()->Destroy();
}

}  // namespace
}  // namespace objectives_test
