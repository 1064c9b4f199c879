/*
 * Checks that PlayerCoreFacade starts its parts in order, stops at a failure and passes frame
 * steps on to the stats. The doubles write to one shared journal, so the sequence of entries shows
 * the order across objects. A gate in the rig assets holds start-up open, which lets a test look
 * at the state halfway through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "player/core/PlayerCoreFacade.h"
#include "tests/player/core/CoreDoubles.h"

namespace game::core_test {
namespace {

using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

// Warms up until the test lets it finish, or fails when told to.
class GatedRigAssets : public NoRigAssets {
public:
    explicit GatedRigAssets(Journal& journal) : journal_(journal) {}
    engine::Task<void> Initialize() override {
        journal_.push_back("rig assets");
        // Tested before the gate, so a failing warm-up ends at once and needs no TrySetResult.
        if (fail) {
            throw std::runtime_error("rig parts are missing");
        }
        // Suspends here until the test completes the gate, so the entry below marks the real end
        // of the warm-up and not its start.
        co_await gate.GetTask();
        journal_.push_back("rig assets ready");
    }
    bool fail = false;
    engine::TaskCompletionSource<void> gate;

private:
    Journal& journal_;
};

class RecordingSkins : public QuietSkins {
public:
    explicit RecordingSkins(Journal& journal) : journal_(journal) {}
    void Initialize() override { journal_.push_back("skin"); }

private:
    Journal& journal_;
};

class RecordingStats : public FakeStats {
public:
    explicit RecordingStats(Journal& journal) : journal_(journal) {}
    void Initialize() override { journal_.push_back("stats"); }
    void Tick() override { ++ticks; }
    int ticks = 0;

private:
    Journal& journal_;
};

class PlayerCoreFacadeTest : public ::testing::Test {
protected:
    // The scheduler is reached through Current() and outlives the fixture, so it is reset between
    // tests. A destructor body runs before the members are destroyed, so the gate and doubles
    // still exist at that point.
    ~PlayerCoreFacadeTest() override { engine::TaskScheduler::Current().Reset(); }

    // Must stay first: the doubles below bind references to it in their constructors.
    Journal journal;
    GatedRigAssets rigAssets{journal};
    RecordingSkins skins{journal};
    RecordingStats stats{journal};
    FakePlayerCore others;
    PlayerCoreFacade facade{stats, others.equipment, others.rig, skins, rigAssets, others, others};
};

TEST_F(PlayerCoreFacadeTest, RigAssetsThenSkinThenStatsInitialiseInOrder) {
    engine::Task<void> started = facade.InitializeAsync();
    EXPECT_THAT(journal, ElementsAre("rig assets"));
    EXPECT_FALSE(started.IsDone());
    rigAssets.gate.TrySetResult();
    // Opening the gate is followed by an update phase so that the waiting start-up can resume and
    // finish before the checks.
    engine::TaskScheduler::Current().RunUpdatePhase();
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_THAT(journal, ElementsAre("rig assets", "rig assets ready", "skin", "stats"));
}

TEST_F(PlayerCoreFacadeTest, AFailingStepFaultsTheTaskAndStopsTheRest) {
    rigAssets.fail = true;
    engine::Task<void> started = facade.InitializeAsync();
    engine::TaskScheduler::Current().RunUpdatePhase();
    ASSERT_TRUE(started.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(started.Exception()), std::runtime_error);
    // Neither "skin" nor "stats" appears, so nothing after the failed step has run.
    EXPECT_THAT(journal, ElementsAre("rig assets"));
}

TEST_F(PlayerCoreFacadeTest, EachFrameStepAdvancesTheStatsOnce) {
    facade.Tick();
    facade.Tick();
    EXPECT_EQ(stats.ticks, 2);
    // Compares addresses: the stats handed out must be the very object that was ticked.
    EXPECT_EQ(&facade.Stats(), &stats);
}

}  // namespace
}  // namespace game::core_test
