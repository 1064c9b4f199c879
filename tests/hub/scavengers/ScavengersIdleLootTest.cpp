#include <gtest/gtest.h>

#include "foundation/utils/Constants.h"
#include "objectives/Objective.h"
#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

TEST(ScavengersIdleLoot, ClaimOpensAtAnHourAndCapsAtSevenHours) {
    ScavengersRig rig;
    rig.idle.Initialize();
    struct Step {
        int after;
        bool claimable;
        bool capped;
        float progress;
    };
    const Step steps[] = {
        {3599, false, false, 3599.0F / 25200.0F},
        {3600, true, false, 3600.0F / 25200.0F},
        {12600, true, false, 0.5F},
        {25199, true, false, 25199.0F / 25200.0F},
        {25200, true, true, 1.0F},
        {90000, true, true, 1.0F},
    };
    int passed = 0;
    for (const Step& step : steps) {
        rig.Pass(step.after - passed);
        passed = step.after;
        EXPECT_EQ(rig.idle.IsClaimAvailable(), step.claimable) << step.after;
        EXPECT_EQ(rig.idle.IsMaxRewardReached(), step.capped) << step.after;
        EXPECT_FLOAT_EQ(rig.idle.GetNormalizedProgress(), step.progress) << step.after;
    }
    const ItemPacks rewards = rig.idle.GetRewards();
    EXPECT_EQ(rig.AmountOf(rewards, "currency_coins"), 1344);
    EXPECT_EQ(rig.AmountOf(rewards, "Plastic"), 8);
    EXPECT_EQ(rig.idle.GetSecondsLeftToClaimMax(), 0);
}

TEST(ScavengersIdleLoot, NothingRightAfterAClaimNorWithTheClockSetBack) {
    ScavengersRig rig;
    rig.idle.Initialize();
    rig.Pass(30000);
    int claims = 0;
    rig.idle.OnClaimed().Subscribe([&claims] { ++claims; });
    rig.idle.Claim();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(rig.idle.GetRewards().empty());
    EXPECT_EQ(rig.Record()->lastIdleLootClaimTimeUnix, rig.clock.now.ToUnixSeconds());

    rig.Pass(-50000);
    EXPECT_EQ(rig.idle.GetTimePassedInSeconds(), 0);
    EXPECT_FALSE(rig.idle.IsClaimAvailable());
    EXPECT_FLOAT_EQ(rig.idle.GetNormalizedProgress(), 0.0F);
    EXPECT_TRUE(rig.idle.GetRewards().empty());
    EXPECT_EQ(rig.idle.GetSecondsLeftToClaim(), 3600);
}

TEST(ScavengersIdleLoot, ANeverStartedTimerGivesNoFreeCap) {
    ScavengersRig rig;
    rig.unlocks.unlocked = false;
    rig.idle.Initialize();
    EXPECT_EQ(rig.Record()->lastIdleLootClaimTimeUnix, 0);
    EXPECT_EQ(rig.idle.GetTimePassedInSeconds(), 0);
    EXPECT_FALSE(rig.idle.IsClaimAvailable());
    EXPECT_FALSE(rig.idle.IsMaxRewardReached());
    EXPECT_TRUE(rig.idle.GetRewards().empty());
}

TEST(ScavengersIdleLoot, TheBikeObjectiveStartsTheTimerEvenAfterASceneChange) {
    ScavengersRig rig;
    rig.unlocks.unlocked = false;
    rig.idle.Initialize();
    rig.scenes.started.Raise();
    rig.unlocks.unlocked = true;
    Objective bike;
    bike.id = std::string(Constants::SCAVENGERS_BIKE_FIXED);
    rig.objectives.OnObjectiveCompleted().Raise(bike);
    EXPECT_EQ(rig.Record()->lastIdleLootClaimTimeUnix, rig.clock.now.ToUnixSeconds());
    rig.Pass(3600);
    EXPECT_TRUE(rig.idle.IsClaimAvailable());
}

}  // namespace
}  // namespace scavengers_test
