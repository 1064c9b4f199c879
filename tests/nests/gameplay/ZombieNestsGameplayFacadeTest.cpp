/*
 * Checks the facade that stands for one nest run: where the player enters, which run the core
 * points at, and which transform the chunk factory uses as parent. Scene components report
 * themselves when placed, and the facade or the factory then reflects them. A facade takes the
 * core's hold when it is constructed and releases it when destroyed, provided the hold is still
 * its own.
 */
#include <gtest/gtest.h>

#include "nests/gameplay/ZombieNestChunksParent.h"
#include "nests/gameplay/ZombieNestPlayerSpawnPoint.h"
#include "tests/nests/gameplay/NestRunRig.h"

namespace game::nests_test {
namespace {

class ZombieNestsGameplayFacadeTest : public ::testing::Test, public NestRunRig {};

TEST_F(ZombieNestsGameplayFacadeTest, ThePlayerEntersAtTheDefaultUntilASpawnPointAndThenAtTheLast) {
    EXPECT_EQ(facade.PlayerSpawnPosition(), engine::Vector3(0.0F, 1.0F, 0.0F));
    Place<ZombieNestPlayerSpawnPoint>("First", {1.0F, 0.0F, 2.0F});
    Place<ZombieNestPlayerSpawnPoint>("Second", {-3.0F, 0.5F, 4.0F});
    EXPECT_EQ(facade.PlayerSpawnPosition(), engine::Vector3(-3.0F, 0.5F, 4.0F));
}

// The core holds the run made last; an earlier run going away leaves that hold alone.
TEST_F(ZombieNestsGameplayFacadeTest, ALaterRunTakesTheCoresHoldAndEachGivesBackOnlyItsOwn) {
    EXPECT_EQ(core.Gameplay(), &facade);
    {
        ZombieNestsGameplayFacade later{factory, core,         barrels,   progress,    revivePoints,
                                        puddles, completables, generator, spawnPoints, enemyCap};
        EXPECT_EQ(core.Gameplay(), &later);
        {
            auto earlier = std::make_unique<ZombieNestsGameplayFacade>(
                factory, core, barrels, progress, revivePoints, puddles, completables, generator,
                spawnPoints, enemyCap);
            // Constructing this facade took the hold, so it is handed back to later by hand. The
            // destruction that follows then meets a hold belonging to another run.
            core.SetGameplay(&later);
            earlier.reset();
            EXPECT_EQ(core.Gameplay(), &later);
        }
    }
    // Releasing clears the hold instead of returning it to the fixture's facade, although that one
    // is still alive.
    EXPECT_EQ(core.Gameplay(), nullptr);
}

TEST_F(ZombieNestsGameplayFacadeTest, TheChunksParentBecomesTheFactorysParent) {
    EXPECT_EQ(factory.ChunksParent(), nullptr);
    ZombieNestChunksParent* parent = Place<ZombieNestChunksParent>("Chunks", {});
    EXPECT_EQ(facade.ChunkFactory().ChunksParent(), parent->transform());
}

}  // namespace
}  // namespace game::nests_test
