/*
 * Follows the end of a run on the clock, from the last goal met to the opened result. In the plain
 * case the finisher polls for loot after 0.2 s, settles for 0.8 s, shows a card, slows time to a
 * stop in about 0.83 s and opens the result 1.2 s later. Tests step frames of 0.02 s until
 * something changes and compare the time taken, with a few frames of slack. They share the global
 * time scale, which the rig restores when it's destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/expeditions/ui/RunEndRig.h"

namespace game {
namespace {

using run_end_test::RunEndRig;

class RunEndTest : public ::testing::Test {
protected:
    // Frames of 1/50 s until the condition holds (at most `limit` seconds); the time taken.
    template <typename Condition>
    float RunUntil(Condition condition, float limit = 20.0F) {
        // The condition is checked before each frame, so one that already holds returns 0 without
        // stepping. Running into `limit` isn't an error either: the function just returns about
        // that value, so a caller must check the time or the condition itself.
        float elapsed = 0.0F;
        while (!condition() && elapsed < limit) {
            rig.Step(0.02F);
            elapsed += 0.02F;
        }
        return elapsed;
    }
    // Completes the run with nothing lying and runs up to the slow-down's first frame: the
    // first poll after 0.2 s of game time, then 0.8 s.
    void CompleteAndReachSlowDown() {
        rig.CompleteRun();
        const float took = RunUntil([this] { return rig.completedCard->IsActive(); });
        EXPECT_GE(took, 1.0F);
        // Poll and settle make 1.0 s; the other 0.08 s allows for four frames of rounding.
        EXPECT_LE(took, 1.08F);
    }

    RunEndRig rig;
};

TEST_F(RunEndTest, LyingLootHoldsTheEndUntilItIsGoneThenTheCardFollowsAfterTheSettle) {
    rig.loot.Drop(2);
    rig.CompleteRun();
    // Three seconds is well past the usual 1.0 s, so a card that hasn't come is being held back by
    // the loot.
    rig.Run(3.0F);
    EXPECT_FALSE(rig.completedCard->IsActive());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0F);

    rig.loot.lying.clear();  // the player picks the last drop up
    // The next poll (within 0.2 s) sees it, the card follows 0.8 s later.
    const float took = RunUntil([this] { return rig.completedCard->IsActive(); });
    EXPECT_GE(took, 0.8F);
    EXPECT_LE(took, 1.08F);
    EXPECT_FALSE(rig.bossCard->IsActive());
    // The loot went away by itself, so no forced collecting may have happened up to the card.
    EXPECT_EQ(rig.loot.forced, 0);
}

TEST_F(RunEndTest, UnreachableLootIsCollectedAfterTenSecondsAndTheEndGoesOn) {
    engine::LogCapture log;
    rig.loot.Drop(1);
    rig.CompleteRun();
    const float forcedAfter = RunUntil([this] { return rig.loot.forced > 0; });
    EXPECT_GE(forcedAfter, 10.0F);
    // The ten seconds are noticed only at a poll, so the call can come up to 0.2 s late, plus some
    // frames.
    EXPECT_LE(forcedAfter, 10.3F);
    EXPECT_TRUE(log.Contains("Loot still lying after 10 s"));
    const float cardAfter = RunUntil([this] { return rig.completedCard->IsActive(); });
    // Measured from the frame that forced the loot. Only the 0.8 s settle is left, with no further
    // poll, and the lower bound gives one frame of 0.02 s away.
    EXPECT_GE(cardAfter, 0.78F);
    EXPECT_LE(cardAfter, 0.86F);
}

TEST_F(RunEndTest, TimeSlowsToAStopOnRealTimeWhileTheHudClosesAfterPointSixSeconds) {
    CompleteAndReachSlowDown();
    EXPECT_TRUE(rig.hud->IsActive());
    rig.Run(0.5F);  // 26 frames of slow-down with the first
    EXPECT_TRUE(rig.hud->IsActive());
    // The scale falls by 1.2 per real second: after 26 frames, or 0.52 s, it is 1 - 0.624 = 0.376.
    EXPECT_NEAR(engine::Time::TimeScale(), 1.0F - (1.2F * 0.52F), 0.001F);
    const float hudClosedAfter = RunUntil([this] { return !rig.hud->IsActive(); });
    EXPECT_NEAR(0.5F + hudClosedAfter, 0.6F, 0.03F);
    // Comparing with exactly 0 works only if the fall is clamped: at frame 42, 0.84 s, the plain
    // formula gives 1 - 1.008 = -0.008. A value that skipped 0 would keep this loop going to its
    // limit.
    const float stoppedAfter = RunUntil([] { return engine::Time::TimeScale() == 0.0F; });
    EXPECT_NEAR(0.5F + hudClosedAfter + stoppedAfter, 1.0F / 1.2F, 0.03F);
    EXPECT_FALSE(rig.result->IsActive());
}

TEST_F(RunEndTest, APauseDuringTheSlowDownFreezesItUntilTheGameResumes) {
    CompleteAndReachSlowDown();
    rig.Run(0.2F);
    const float before = engine::Time::TimeScale();
    rig.clock.paused = true;
    // Two seconds would be more than enough to finish the slow-down, so an unchanged scale shows
    // that its own timer stands still too.
    rig.Run(2.0F);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), before);
    EXPECT_FALSE(rig.result->IsActive());
    rig.clock.paused = false;
    // Together with the 0.2 s before the pause this makes 1.2 s, beyond the 0.83 s the whole
    // slow-down takes.
    rig.Run(1.0F);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0F);
}

TEST_F(RunEndTest, TimeStoppedByAnotherHandDuringTheSlowDownStillLeadsToTheResult) {
    CompleteAndReachSlowDown();
    rig.Run(0.2F);
    // Sets the scale to 0 from outside, well before the slow-down would get there. The sequence
    // must take this as its stop and open the result the usual 1.2 s later, not wait for a fall
    // that can't go on.
    engine::Time::SetTimeScale(0.0F);
    const float resultAfter = RunUntil([this] { return rig.result->IsActive(); }, 5.0F);
    EXPECT_TRUE(rig.result->IsActive());
    EXPECT_NEAR(resultAfter, 1.2F, 0.05F);
}

TEST_F(RunEndTest, TheResultOpensOncePointTwoSecondsAfterTheStopWithEverythingCollectedAndSaved) {
    CompleteAndReachSlowDown();
    RunUntil([] { return engine::Time::TimeScale() == 0.0F; });
    EXPECT_TRUE(rig.completedCard->IsActive());
    // Nothing is saved yet when time stops; the save checked below falls between the stop and the
    // opened result.
    EXPECT_TRUE(rig.run.rig.saves.localPasses.empty());
    const float resultAfter = RunUntil([this] { return rig.result->IsActive(); });
    EXPECT_NEAR(resultAfter, 1.2F, 0.03F);
    ASSERT_TRUE(rig.result->IsActive());
    EXPECT_FALSE(rig.completedCard->IsActive());
    EXPECT_EQ(rig.collecting.forced, 1);
    // Forced collecting is part of the normal end as well, even with no loot lying.
    EXPECT_EQ(rig.loot.forced, 1);
    EXPECT_EQ(rig.run.rig.saves.localPasses, std::vector<bool>{true});
    EXPECT_EQ(rig.Header(), "COMPLETED");
    EXPECT_FLOAT_EQ(rig.HeaderScale(), 1.0F);  // straight after the card: no pop
    EXPECT_TRUE(rig.result->IsAnimatingHeader());
    EXPECT_EQ(rig.clock.pauses, 1);

    rig.Run(5.0F);  // once per scene
    EXPECT_EQ(rig.collecting.forced, 1);
    EXPECT_EQ(rig.run.rig.saves.localPasses.size(), 1u);

    rig.result->Close();  // stay, then the HUD's button opens it again: the header pops in
    rig.result->Open();
    EXPECT_FLOAT_EQ(rig.HeaderScale(), 0.6F);
}

TEST_F(RunEndTest, ABossFightShowsTheBossDefeatedCard) {
    // Sets only the expedition type; `CompleteRun` still installs the regular strategy, so the
    // choice of card has to come from the type.
    rig.run.zones.SetCurrentZoneAndLevel(ExpeditionZoneName::VacationDistrict, 0,
                                         ExpeditionType::BossFight);
    rig.CompleteRun();
    RunUntil([this] { return rig.bossCard->IsActive(); }, 2.0F);
    EXPECT_TRUE(rig.bossCard->IsActive());
    EXPECT_FALSE(rig.completedCard->IsActive());
    // Enough for the slow-down and the wait after it, about 0.83 + 1.2 = 2.03 s.
    rig.Run(3.0F);
    EXPECT_FALSE(rig.bossCard->IsActive());
    EXPECT_TRUE(rig.result->IsActive());
}

TEST_F(RunEndTest, ASceneChangeDuringTheLootWaitEndsTheSequence) {
    rig.loot.Drop(1);
    rig.CompleteRun();
    rig.Run(0.5F);
    rig.scenes.started.Raise();
    // Removes what was holding the end back, so a sequence still alive would show its card within
    // about a second. The 15 s that follow also outlast the ten-second limit on waiting for loot.
    rig.loot.lying.clear();
    rig.Run(15.0F);
    EXPECT_FALSE(rig.completedCard->IsActive());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0F);
    EXPECT_EQ(rig.loot.forced, 0);
}

}  // namespace
}  // namespace game
