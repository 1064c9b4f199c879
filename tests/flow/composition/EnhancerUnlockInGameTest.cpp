#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/utils/Constants.h"
#include "objectives/Checkpoints.h"
#include "tests/flow/composition/SessionFixture.h"

// The enhancer's and the charms' gates in the shipped data: a camp player has neither until the
// story brings the enhancer, and the charms only once he has handed over their starter pack.
namespace game::enhancer_unlock_in_game_test {
namespace {

const std::string kGarageDoor(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID);
const std::string kGeneratorInspected(Constants::INSPECT_GENERATOR_GUID);

class EnhancerUnlockInGame : public session_test::Session {
protected:
    void StartCamp(const std::vector<std::string>& done) {
        StoreHubPlayer(done);
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
    }
    bool Unlocked(FeatureTypeId feature) { return Project<IFeatureUnlocks>().IsUnlocked(feature); }
};

TEST_F(EnhancerUnlockInGame, PastTheGarageDoorTheEnhancerAndCharmsStayLocked) {
    StartCamp({kGarageDoor});
    EXPECT_TRUE(Unlocked(FeatureTypeId::Expeditions));
    EXPECT_FALSE(Unlocked(FeatureTypeId::Enhancer));
    EXPECT_FALSE(Unlocked(FeatureTypeId::Charms));
}

// The charms open the moment their starter pack's checkpoint is completed in play.
TEST_F(EnhancerUnlockInGame, TheInspectedGeneratorOpensTheEnhancerAndItsCharmPackTheCharms) {
    StartCamp({kGarageDoor, kGeneratorInspected});
    EXPECT_TRUE(Unlocked(FeatureTypeId::Enhancer));
    EXPECT_FALSE(Unlocked(FeatureTypeId::Charms));

    Project<ICheckpointService>().CompleteCheckpoint(
        Checkpoints::Junkyard::ENHANCER_CHARM_REWARD_ITEM_GIVE);
    EXPECT_TRUE(Unlocked(FeatureTypeId::Charms));
}

}  // namespace
}  // namespace game::enhancer_unlock_in_game_test
