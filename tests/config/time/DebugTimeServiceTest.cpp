#include <gtest/gtest.h>

#include "config/time/DebugTimeService.h"
#include "config/time/TimeRig.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "support/FakeSaveDataService.h"

namespace time_test {
namespace {

TEST(DebugTimeService, TheStoredOffsetMovesTheClockFromStartAndOnEveryChange) {
    TimeRig rig;
    test_support::FakeSaveDataService saves;
    saves.LoadData<DebugSaveData>()->debugTime = engine::TimeSpan::FromHours(5);
    TimeService& time = rig.Build(1'700'000'000);
    DebugTimeService debug(saves, time);
    int changes = 0;
    debug.OnDebugTimeChanged().Subscribe([&] { ++changes; });

    EXPECT_TRUE(debug.InitializeAsync().IsCompleted());
    EXPECT_EQ(time.DebugTime(), engine::TimeSpan::FromHours(5));
    EXPECT_EQ(time.Now(),
              engine::DateTime::FromUnixSeconds(1'700'000'000) + engine::TimeSpan::FromHours(5));
    EXPECT_EQ(changes, 0);

    debug.SaveDebugTime(engine::TimeSpan::FromDays(-2));
    EXPECT_EQ(time.DebugTime(), engine::TimeSpan::FromDays(-2));
    EXPECT_EQ(debug.GetDebugTime(), engine::TimeSpan::FromDays(-2));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(saves.documents.contains(DebugSaveData::Type().Key()));
    EXPECT_NE(saves.documents[DebugSaveData::Type().Key()].find("-2.00:00:00"), std::string::npos)
        << saves.documents[DebugSaveData::Type().Key()];
}

}  // namespace
}  // namespace time_test
