/*
 * Checks how experience opens slots on the reward tracks and how a slot is paid. Granting is a
 * task that may need several frames for its tables, so tests step the rig until it is done and
 * then compare the recorded grants. The claimed slots and the experience live in the challenge
 * packages of the save record, which tests set directly to reach a state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "liveops/challenges/IChallengeRewardService.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "tests/liveops/challenges/ChallengesRig.h"

namespace game::liveops_test {
namespace {

// The shipped reward tracks, granted through a recording reward service.
class ChallengeRewardTrack : public ::testing::Test {
protected:
    ChallengeRewardTrack() {
        // The scene change and a few frames come first, since Daily and the weekly test
        // dereference packages that must exist by then.
        rig.SceneChange();
        rig.Frames(5);
    }
    ChallengesPackageV2& Daily() { return *rig.Record()->dailyChallenges; }
    IChallengeRewardService& Rewards() { return rig.facade->Rewards(); }
    void Grant(ChallengeType type, int index) {
        const engine::Task<void> grant = Rewards().GrantReward(type, index);
        // The limit of 20 frames turns a task that never ends into a failed test instead of a
        // hang.
        for (int i = 0; i < 20 && !grant.IsDone(); ++i) {
            rig.Frame();
        }
        // A fatal assertion leaves just this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(grant.IsCompleted());
    }

    ChallengesRig rig;
};

TEST_F(ChallengeRewardTrack, SlotsAreReachedEveryTwentyExperienceAndClaimedOnce) {
    struct Case {
        int experience;
        std::vector<int> claimed;
        int claimable;
    };
    // Slots reached are the experience divided by 20, rounded down, less those claimed: 45 gives
    // 2, and 100 with slots 0 and 3 claimed gives 5 - 2 = 3. The track has five slots, so 500
    // gives 5 and not 25.
    for (const Case& c : {Case{19, {}, 0}, Case{20, {}, 1}, Case{45, {}, 2}, Case{100, {}, 5},
                          Case{100, {0, 3}, 3}, Case{500, {}, 5}}) {
        Daily().collectedExperience = c.experience;
        Daily().claimedRewardIndexes = c.claimed;
        EXPECT_EQ(rig.facade->GetClaimableRewards(ChallengeType::Daily), c.claimable)
            << c.experience << " experience";
    }
    rig.Record()->weeklyChallenges->collectedExperience = 100;
    EXPECT_EQ(rig.facade->GetClaimableRewards(ChallengeType::Weekly), 2) << "50 a slot";
}

// The latest stage unlocked picks the table, whatever the earlier ones.
TEST_F(ChallengeRewardTrack, TheLatestStageUnlockedPaysTheSlot) {
    struct Case {
        std::set<FeatureTypeId> unlocked;
        std::string firstGrant;
    };
    const std::vector<Case> cases{
        {{}, "100 currency_coins (challenges_daily_reward)"},
        {{FeatureTypeId::Scavengers}, "200 currency_coins (challenges_daily_reward)"},
        {{FeatureTypeId::Scavengers, FeatureTypeId::Enhancer},
         "300 currency_coins (challenges_daily_reward)"},
        {{FeatureTypeId::Charms}, "400 currency_coins (challenges_daily_reward)"},
    };
    for (const Case& c : cases) {
        rig.unlocks.unlocked = c.unlocked;
        rig.rewards.grants.clear();
        // Each case claims slot 0 again, which would be refused if the mark from the case before
        // were left.
        Daily().claimedRewardIndexes.clear();
        Daily().collectedExperience = 20;
        Grant(ChallengeType::Daily, 0);
        EXPECT_EQ(rig.rewards.grants, std::vector<std::string>{c.firstGrant});
    }
}

TEST_F(ChallengeRewardTrack, AWeeklySlotPaysFromTheWeeklyTable) {
    // Slots count from zero, so this is the fifth. It holds two packs, granted separately and in
    // this order.
    Grant(ChallengeType::Weekly, 4);
    EXPECT_EQ(rig.rewards.grants,
              (std::vector<std::string>{"1500 currency_coins (challenges_weekly_reward)",
                                        "30 currency_gems (challenges_weekly_reward)"}));
}

// A slot counts as claimed once it is paid; a second claim while the first one loads (the
// tables may already be loaded, then it is paid at once), or after it, pays nothing more.
TEST_F(ChallengeRewardTrack, ASlotIsPaidOnceAndMarkedWhenPaid) {
    Daily().collectedExperience = 40;
    const int writes = rig.Writes();
    engine::LogCapture log;
    const engine::Task<void> first = Rewards().GrantReward(ChallengeType::Daily, 1);
    // Either state is right here: the grant is still waiting for its tables, or it was paid within
    // the call.
    EXPECT_TRUE(Rewards().IsGranting(ChallengeType::Daily, 1) || Daily().IsRewardClaimed(1));
    const engine::Task<void> second = Rewards().GrantReward(ChallengeType::Daily, 1);
    for (int i = 0; i < 20 && !first.IsDone(); ++i) {
        rig.Frame();
    }
    EXPECT_TRUE(Daily().IsRewardClaimed(1));
    EXPECT_FALSE(Rewards().IsGranting(ChallengeType::Daily, 1));
    EXPECT_GT(rig.Writes(), writes) << "the mark is saved with the grant";
    // The third claim finds the mark rather than a running grant. Both refusals are logged, hence
    // the count of 2, and a refused claim still completes its task, as Grant asserts.
    Grant(ChallengeType::Daily, 1);
    EXPECT_EQ(rig.rewards.grants.size(), 2U) << "slot 1 of the table holds two packs, paid once";
    EXPECT_EQ(log.Count("is already claimed or being granted"), 2);
    // 40 experience reaches two slots, and one of them is now claimed.
    EXPECT_EQ(rig.facade->GetClaimableRewards(ChallengeType::Daily), 1) << "slot 0 is left";
}

TEST_F(ChallengeRewardTrack, ASlotBeyondTheTableStaysClaimableAndIsNamed) {
    engine::LogCapture log;
    // The task completes here too: a missing slot is reported in the log, not by a failed task.
    // Leaving it unmarked matters, as a mark would record a reward that was never paid.
    Grant(ChallengeType::Daily, 7);
    EXPECT_TRUE(rig.rewards.grants.empty());
    EXPECT_FALSE(Daily().IsRewardClaimed(7));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no slot 7 for Daily"));
}

TEST_F(ChallengeRewardTrack, APreviewGrantsNothing) {
    // A preview reads the same slot through a task of its own, so it needs the same stepping, but
    // it must leave neither a grant nor a mark.
    const engine::Task<ItemHolders> preview = Rewards().GetRewards(ChallengeType::Daily, 1);
    for (int i = 0; i < 20 && !preview.IsDone(); ++i) {
        rig.Frame();
    }
    ASSERT_TRUE(preview.IsCompleted());
    EXPECT_TRUE(rig.rewards.grants.empty());
    EXPECT_FALSE(Daily().IsRewardClaimed(1));
}

TEST_F(ChallengeRewardTrack, ANewSetStartsTheTrackOver) {
    Daily().collectedExperience = 60;
    // Claims are kept by slot number, so if they outlived the reset, slots 0 and 1 of the new set
    // could not be claimed.
    Daily().claimedRewardIndexes = {0, 1};
    rig.facade->ResetDailyChallenges(true, true);
    EXPECT_EQ(Daily().collectedExperience, 0);
    EXPECT_TRUE(Daily().claimedRewardIndexes.empty());
}

}  // namespace
}  // namespace game::liveops_test
