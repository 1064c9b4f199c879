/*
 * Checks producers that make units by themselves over time, worked out from one stored start time.
 * Oil gathers in the machine until Claim() pays it out and moves the start; gas goes into the
 * stock on a step, up to its limit. A locked producer gets no record, and without a connection
 * nothing is counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

class ProduceConverterTest : public ::testing::Test {
protected:
    ConverterRig rig;
    // The producer's record made when the scene started, moved back to a start `ago` seconds
    // before now.
    void StartedAgo(const std::string& identifier, int ago) {
        // Needs an existing record, as Record() gives null where there is none. A negative ago
        // puts the start in the future.
        rig.Record(identifier)->startTimeUnix = rig.Now() - ago;
    }
};

TEST_F(ProduceConverterTest, OilCountsWholeUnitsAndAClaimKeepsTheRunningOnesProgress) {
    rig.Scene();
    StartedAgo("CrudeOil", 3000);
    ProduceConverter& oil = rig.Oil();
    // 3000 s are 4 units of 720 s and 120 s of the fifth, so 600 s remain. The claim moves the
    // start by 4 * 720 = 2880 and not to now, which would lose the 120 s.
    EXPECT_EQ(oil.GetProducedAmount(), 4);
    EXPECT_EQ(oil.GetSecondsLeft(), 600);
    const std::int64_t start = oil.GetConverterData(true)->startTimeUnix;
    oil.Claim();
    EXPECT_EQ(rig.Held("CrudeOil"), 4);
    EXPECT_EQ(oil.GetConverterData(true)->startTimeUnix, start + 2880);
    EXPECT_EQ(oil.GetSecondsLeft(), 600);
    EXPECT_EQ(rig.saves.localPasses.back(), true);
}

TEST_F(ProduceConverterTest, AFullProducerDropsTheTimeBeyondItsLimit) {
    rig.Scene();
    StartedAgo("CrudeOil", 3 * 3600);
    ProduceConverter& oil = rig.Oil();
    // 10800 s would make 15 units, but the limit is 10. The time past it is not carried over: the
    // claim starts afresh from now.
    EXPECT_EQ(oil.GetProducedAmount(), 10);
    EXPECT_LT(oil.GetSecondsLeft(), 0);
    EXPECT_FLOAT_EQ(oil.GetNormalizedProgress(), 1.0F);
    EXPECT_TRUE(oil.IsCompleted());
    oil.Claim();
    EXPECT_EQ(rig.Held("CrudeOil"), 10);
    EXPECT_EQ(oil.GetConverterData(true)->startTimeUnix, rig.Now());
}

TEST_F(ProduceConverterTest, TheGasRefineryFillsUpToItsLimitAndRestartsOnASpend) {
    rig.Hold("Gas", 18);
    rig.Scene();
    StartedAgo("Gas", 3 * 1200);
    rig.Step();
    // Three units are due but 18 + 2 fills the stock, and the third is dropped as the start moves
    // to now.
    EXPECT_EQ(rig.Held("Gas"), 20);
    EXPECT_EQ(rig.Gas().GetConverterData(true)->startTimeUnix, rig.Now());
    rig.Advance(5000);
    rig.Step();
    EXPECT_EQ(rig.Held("Gas"), 20);
    EXPECT_TRUE(rig.Gas().IsStopped());

    rig.inventory.GetResource("Gas")->TrySpend(1, "test");
    rig.Step();
    // The 5000 s spent full count for nothing: production restarts at the step that sees the
    // spend, and the next unit takes its whole 1200 s.
    EXPECT_EQ(rig.Gas().GetConverterData(true)->startTimeUnix, rig.Now());
    rig.Advance(1200);
    rig.Step();
    EXPECT_EQ(rig.Held("Gas"), 20);
}

TEST_F(ProduceConverterTest, ALockedProducerHasNoRecordUntilAnObjectiveCompletes) {
    auto& oil = const_cast<ProduceConverterConfig&>(dynamic_cast<const ProduceConverterConfig&>(
        *rig.configs.service.Database()->GetConverterConfig("CrudeOil")));
    oil.requiredObjectives = {"objective-a", "objective-b"};
    rig.Scene();
    EXPECT_FALSE(rig.Oil().IsUnlocked());
    EXPECT_EQ(rig.Oil().GetConverterData(true), nullptr);
    EXPECT_FLOAT_EQ(rig.Oil().GetNormalizedProgress(), 0.0F);
    rig.Advance(3600);
    EXPECT_EQ(rig.Oil().GetProducedAmount(), 0);

    // One of the two objectives is enough to unlock. The locked hour is lost, because the record
    // begins at the step below.
    rig.objectives.completed.insert("objective-b");
    rig.Step();
    ASSERT_NE(rig.Oil().GetConverterData(true), nullptr);
    EXPECT_EQ(rig.Oil().GetConverterData(true)->startTimeUnix, rig.Now());
    oil.requiredObjectives.clear();
}

TEST_F(ProduceConverterTest, OfflineNothingCountsAndNoFirstRecordIsMade) {
    rig.time.hasConnection = false;
    rig.Scene();
    EXPECT_EQ(rig.Oil().GetConverterData(true), nullptr);
    rig.time.hasConnection = true;
    rig.Step();
    StartedAgo("CrudeOil", 3000);
    rig.time.hasConnection = false;
    EXPECT_EQ(rig.Oil().GetProducedAmount(), 0);
    rig.Oil().Claim();
    EXPECT_EQ(rig.Held("CrudeOil"), 0);
    rig.Hold("Gas", 0);
    StartedAgo("Gas", 3600);
    rig.Step();
    EXPECT_EQ(rig.Held("Gas"), 0);
}

TEST_F(ProduceConverterTest, AStartAUnitInTheFutureCountsFromNow) {
    rig.Scene();
    // 2000 s ahead is more than one unit of 720 s; such a start is replaced by now instead of
    // holding production up.
    StartedAgo("CrudeOil", -2000);
    EXPECT_EQ(rig.Oil().GetProducedAmount(), 0);
    EXPECT_EQ(rig.Oil().GetConverterData(false)->startTimeUnix, rig.Now());
}

}  // namespace
}  // namespace game::converters_test
