/*
 * Checks the service that reads and writes the saved state of a nest run. Barrel amounts,
 * completed objects, collected resources and flags live in the unfinished nest record, so without
 * that record writes vanish and reads give empty answers. A test that needs a run puts a default
 * record in place first.
 */
#include <gtest/gtest.h>

#include "tests/nests/core/NestsCoreRig.h"

namespace game::nests_test {
namespace {

class ZombieNestsSaveServiceTest : public ::testing::Test, protected NestsCoreRig {
protected:
    void StartRun() { Nests().UnfinishedNest.emplace(); }
};

TEST_F(ZombieNestsSaveServiceTest, WithoutARunTheRunsAnswersAreEmptyAndNothingIsStored) {
    save.SetMutagenInBarrel("b1", 5);
    save.DecreaseMutagenInBarrel("b1", 1);
    save.SetFinishScreenShown();
    save.SaveCompletableCompletion("c1");
    // The getter hands out a list that can be written to even without a run, but what is added
    // here must not show up in the next read.
    save.GetCollectedResources().emplace_back("Wood", 3, false);
    EXPECT_FALSE(save.HasAmountOfMutagenInBarrel("b1"));
    EXPECT_EQ(save.GetMutagenInBarrel("b1"), 0);
    EXPECT_FALSE(save.IsFinishScreenShown());
    EXPECT_FALSE(save.IsCompletableCompleted("c1"));
    EXPECT_FALSE(save.IsPlayerDead());
    EXPECT_TRUE(save.GetCollectedResources().empty());
    EXPECT_EQ(save.GetReviveAmount(), 0);
    EXPECT_FALSE(Nests().UnfinishedNest.has_value());
}

// A barrel set twice kept two entries, and readers saw only the first.
TEST_F(ZombieNestsSaveServiceTest, SettingABarrelAgainReplacesItsAmount) {
    StartRun();
    save.SetMutagenInBarrel("b1", 40);
    // Ids are compared with case, so "B1" is a barrel of its own and three sets leave two entries.
    save.SetMutagenInBarrel("B1", 7);
    save.SetMutagenInBarrel("b1", 25);
    // The amount is not held at zero: 25 - 30 is stored as -5.
    save.DecreaseMutagenInBarrel("b1", 30);
    EXPECT_EQ(save.GetMutagenInBarrel("b1"), -5);
    EXPECT_EQ(save.GetMutagenInBarrel("B1"), 7);
    EXPECT_EQ(Nests().UnfinishedNest->barrelsLootDrops.size(), 2U);
}

TEST_F(ZombieNestsSaveServiceTest, TheRunsFlagsAndListsLiveInTheUnfinishedNest) {
    StartRun();
    save.SaveCompletableCompletion("c1");
    // Saving the same id again adds no second entry.
    save.SaveCompletableCompletion("c1");
    save.SetFinishScreenShown();
    save.GetCollectedResources().emplace_back("Wood", 3, false);
    // The service is only asked about death here, so the flag is set in the record itself.
    Nests().UnfinishedNest->isDead = true;
    EXPECT_EQ(Nests().UnfinishedNest->completedCompletables, (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(save.IsCompletableCompleted("c1"));
    EXPECT_FALSE(save.IsCompletableCompleted("C1"));
    EXPECT_TRUE(save.IsFinishScreenShown());
    EXPECT_TRUE(save.IsPlayerDead());
    EXPECT_EQ(Nests().UnfinishedNest->collectedResources.size(), 1U);

    EXPECT_FALSE(save.IsPlayedAtLeastOnce());
    save.SaveFirstTimePlay();
    EXPECT_TRUE(save.IsPlayedAtLeastOnce());
}

}  // namespace
}  // namespace game::nests_test
