/*
 * Checks when EnemyWaves starts a wave, how many enemies it asks for and how it shares them among
 * spawners. Tests set the kill goal, the kills and the number alive by hand, then call
 * HandleEnemyDeath or SpawnWave and count what the spawners were asked for. The log is captured
 * because some outcomes show there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/build/EnemyWaves.h"
#include "support/WorldFrames.h"
#include "tests/expeditions/build/WaveDoubles.h"

namespace build_test {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

class Waves : public ::testing::Test {
protected:
    // The scheduler is reached through Current() and outlives a single test, so tasks left over
    // from an earlier one are cleared first.
    Waves() { engine::TaskScheduler::Current().Reset(); }
    ~Waves() override {
        // Waves are stopped while the spawners still exist, since they hold raw pointers to
        // components that the next line destroys.
        waves->Stop();
        test_support::DestroyAllObjects(world);
    }

    CountingSpawner& AddSpawner() {
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<CountingSpawner>();
        spawner->enemies = &enemies;
        spawners.push_back(spawner);
        // The full list is handed over again after each addition. It is built from iterators
        // because a vector of CountingSpawner pointers does not convert to a vector of interface
        // pointers.
        waves->SetSpawners(std::vector<IActorSpawner*>(spawners.begin(), spawners.end()));
        return *spawner;
    }
    void Frames(int count) { test_support::RunWorldFrames(world, count, kFrame); }
    int Spawned() const {
        int total = 0;
        for (const CountingSpawner* spawner : spawners) {
            total += spawner->spawned;
        }
        return total;
    }

    engine::World world;
    WaveProgress progress;
    WaveEnemies enemies;
    std::shared_ptr<EnemyWaves> waves = std::make_shared<EnemyWaves>(progress, enemies);
    std::vector<CountingSpawner*> spawners;
    engine::LogCapture log;
};

TEST_F(Waves, AWaveTopsTheEnemiesUpTowardsTheGoalAtMostTwentyAtATime) {
    struct Case {
        int goal, killed, alive, amount;
    };
    // The amount is goal - killed - alive, kept between 0 and 20. So 30 - 4 - 3 = 23 is cut to 20,
    // 20 - 4 - 3 = 13 passes unchanged, and 6 - 4 - 5 = -3 becomes 0.
    for (const Case& c : std::vector<Case>{
             {6, 0, 0, 6}, {40, 0, 0, 20}, {30, 4, 3, 20}, {20, 4, 3, 13}, {6, 4, 5, 0}}) {
        progress.level.enemyKillsCount = c.goal;
        progress.killed = c.killed;
        enemies.alive = c.alive;
        EXPECT_EQ(waves->WaveAmount(), c.amount)
            << "goal " << c.goal << ", killed " << c.killed << ", alive " << c.alive;
    }
}

TEST_F(Waves, AKillStartsAWaveOnlyWhenTenOrFewerAreLeftAlive) {
    AddSpawner();
    progress.level.enemyKillsCount = 30;
    progress.killed = 1;
    // With 11 alive there would still be 30 - 1 - 11 = 18 enemies to ask for, so it is the limit
    // on the living that holds this wave back.
    enemies.alive = 11;
    waves->HandleEnemyDeath();
    EXPECT_EQ(Spawned(), 0);

    enemies.alive = 10;
    waves->HandleEnemyDeath();
    EXPECT_EQ(Spawned(), 19) << "30 - 1 killed - 10 alive";
    EXPECT_EQ(log.Count("Next enemy wave spawned"), 1);
}

TEST_F(Waves, NoWaveStartsOnceTheKillGoalIsMet) {
    AddSpawner();
    progress.level.enemyKillsCount = 6;
    progress.killed = 6;
    waves->HandleEnemyDeath();
    EXPECT_EQ(Spawned(), 0);
    // The absent log line shows that no wave was started at all, as opposed to one that spawned
    // nobody.
    EXPECT_EQ(log.Count("Next enemy wave spawned"), 0);
}

TEST_F(Waves, SpawnersTakeTurnsInAShuffledRound) {
    CountingSpawner& first = AddSpawner();
    CountingSpawner& second = AddSpawner();
    progress.level.enemyKillsCount = 5;
    waves->SpawnWave().Forget();
    // The shuffle decides who goes first, so the test compares the larger and the smaller share:
    // five enemies over two spawners give 3 and 2.
    EXPECT_EQ(std::max(first.spawned, second.spawned), 3);
    EXPECT_EQ(std::min(first.spawned, second.spawned), 2);
}

TEST_F(Waves, KillsDuringAWaveQueueWavesThatCountWhenTheyBegin) {
    CountingSpawner& spawner = AddSpawner();
    // A held spawner leaves its spawn pending, which stops the wave at its first enemy and leaves
    // time for kills to arrive in the middle of it.
    spawner.hold = true;
    progress.level.enemyKillsCount = 12;
    waves->SpawnWave().Forget();
    EXPECT_EQ(spawner.spawned, 1) << "the first of 12 waits for its spawn";
    EXPECT_TRUE(waves->SpawnWaveInProgress());

    // Two kills while the wave spawns: two queued waves.
    enemies.alive = 0;
    progress.killed = 2;
    waves->HandleEnemyDeath();
    waves->HandleEnemyDeath();
    EXPECT_EQ(spawner.spawned, 1);

    // The hold is lifted before the release. In the other order the wave's next spawn would be
    // held again.
    spawner.hold = false;
    spawner.ReleaseAll();
    Frames(3);
    // The first wave finished its 12 (11 after the release); the first queued wave then
    // counted 12 - 2 killed - 11 alive: none; so did the second.
    EXPECT_EQ(spawner.spawned, 12);
    EXPECT_FALSE(waves->SpawnWaveInProgress());

    progress.killed = 4;
    enemies.alive = 6;
    // The queue is empty by now, so this kill starts its wave at once, and 2 more enemies on top
    // of the 12 make 14.
    waves->HandleEnemyDeath();
    EXPECT_EQ(spawner.spawned, 14) << "12 - 4 killed - 6 alive";
}

TEST_F(Waves, WithoutSpawnersAWaveOnlyLogs) {
    progress.level.enemyKillsCount = 6;
    waves->SpawnWave().Forget();
    EXPECT_EQ(log.Count("No spawn points in order to spawn enemies"), 1);
}

}  // namespace
}  // namespace build_test
