/*
 * Tests how the state of a scavenge is derived from the save record and the clock, and when a
 * change of it is announced. The tests write the record directly or go through the loot service,
 * move time, and then query the state. The query itself notices a change and raises the event, so
 * the counter in the fixture moves at queries and at initialization, not at the action that caused
 * the change.
 */
#include <gtest/gtest.h>

#include "persistence/records/ShopSaveData.h"
#include "tests/hub/scavengers/ScavengersRig.h"

namespace scavengers_test {
namespace {

class ScavengersState : public ::testing::Test {
protected:
    ScavengersState() {
        // Subscribed before a test body runs, so the events raised by initialization are counted
        // too.
        rig.state.OnStateChange().Subscribe([this] { ++changes; });
    }
    ScavengersRig rig;
    int changes = 0;
};

TEST_F(ScavengersState, ARunEndedWhileClosedReadsReadyAndInitializeRaisesOnce) {
    rig.Record()->isScavengeInProgress = true;
    // Started 30000 seconds ago with a duration of 24000, the run has been over for 6000 seconds.
    rig.Record()->scavengeStartTimeUnix = rig.clock.now.ToUnixSeconds() - 30000;
    rig.Record()->scavengeDuration = 24000;
    ASSERT_TRUE(rig.facade.InitializeAsync().IsCompleted());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.state.GetScavengeState(), ScavengeState::ReadyToClaim);
    EXPECT_EQ(changes, 1) << "an unchanged query raises nothing";
}

TEST_F(ScavengersState, AStartRaisesAtTheNextQueryOnly) {
    rig.state.Initialize();
    EXPECT_EQ(changes, 0);
    rig.loot.StartScavenge("Wood");
    EXPECT_EQ(changes, 0);
    // A handler asking again sees the new state without a second event.
    ScavengeState seenByHandler = ScavengeState::NotStarted;
    // Querying from inside the handler checks that the new state is stored before the event goes
    // out. Otherwise the nested query would see a change again and raise once more.
    rig.state.OnStateChange().Subscribe(
        [this, &seenByHandler] { seenByHandler = rig.state.GetScavengeState(); });
    EXPECT_EQ(rig.state.GetScavengeState(), ScavengeState::InProgress);
    EXPECT_EQ(seenByHandler, ScavengeState::InProgress);
    EXPECT_EQ(changes, 1);
    rig.state.GetScavengeState();
    EXPECT_EQ(changes, 1);

    rig.Pass(24000);
    EXPECT_EQ(rig.state.GetScavengeState(), ScavengeState::ReadyToClaim);
    rig.loot.FinishScavenge();
    EXPECT_EQ(rig.state.GetScavengeState(), ScavengeState::NotStarted);
    // One event for each query that found a new state: InProgress, ReadyToClaim and NotStarted.
    EXPECT_EQ(changes, 3);
}

TEST_F(ScavengersState, AMissingRecordStartsFromTheDefaults) {
    rig.facade.InitializeAsync();
    const auto record = rig.Record();
    EXPECT_EQ(record->currentLevelIndex, 0);
    EXPECT_EQ(record->currentUpgradeIndex, 0);
    EXPECT_FALSE(record->isScavengeInProgress);
    EXPECT_TRUE(record->resourcesToClaim.empty());
    EXPECT_TRUE(record->equipmentToClaim.empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(ScavengersState, TheBoostFollowsTheShopRecordAtOnce) {
    EXPECT_FALSE(rig.offers.IsBoostPurchased());
    // The flag is written straight into the save record with no refresh in between, so a cached
    // answer would fail here.
    rig.saves.LoadData<ShopSaveData>()->scavengerBoostPurchased = true;
    EXPECT_TRUE(rig.offers.IsBoostPurchased());
}

}  // namespace
}  // namespace scavengers_test
