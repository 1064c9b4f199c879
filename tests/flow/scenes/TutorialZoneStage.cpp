/*
 * Prepares a save that opens in the tutorial zone, starts the session on it and leaves the scene's
 * player in the fixture. The progress record is applied after the other records and before the
 * start, and the player is looked up only once HarvestingState is reached in the right scene.
 */
#include "tests/flow/scenes/TutorialZoneStage.h"

#include "engine/storage/WriteBatch.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game::session_test {

const std::vector<std::string>& TutorialZoneStage::BeforeTheGun() {
    static const std::vector<std::string> objectives = {"a5193aa0-77e7-532c-a3a5-0e57d2a591a3",
                                                        "4e69026e-9278-5d59-aa4f-2f6e436d8a9e",
                                                        "60665310-e8f4-4f08-922d-44826cdc7c80"};
    return objectives;
}

void TutorialZoneStage::BootTutorialZone(const std::vector<std::string>& completed) {
    ASSERT_NO_FATAL_FAILURE(StoreEveryRecord());
    GameSaveDataV2 progress;
    progress.completedLevel = 1;
    progress.completedTutorials = {"BreakingResourceTutorial"};
    // The lessons completed the zone's first objectives, the bush and the tool upgrade.
    std::vector<std::string>& done = progress.mapsData[MapType::TutorialZone].completedObjectives;
    // The two lesson objectives come first and the caller's follow in their own order, without a
    // check for duplicates: passing the three of BeforeTheGun() stores five.
    done = {kBushObjective, kToolObjective};
    done.insert(done.end(), completed.begin(), completed.end());
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
}

}  // namespace game::session_test
