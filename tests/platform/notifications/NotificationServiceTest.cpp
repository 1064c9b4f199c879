#include <gtest/gtest.h>

#include "platform/notifications/NotificationService.h"

namespace game {
namespace {

TEST(LocalReminders, MinutesLeftRoundUpAndNothingIsDueWithoutTime) {
    const std::pair<std::int64_t, int> cases[] = {{90, 2}, {60, 1},  {59, 1},      {1, 1},
                                                  {0, 0},  {-30, 0}, {14'400, 240}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(NotificationService::GetMinutesLeft(seconds), minutes) << seconds;
    }
}

// A running scavenge is always due a minute past its whole minutes, even at its end; the idle
// store only at its whole minutes, so under a minute left it is not scheduled.
TEST(LocalReminders, TheScavengersRoundTheirOwnWay) {
    struct Case {
        int seconds;
        int scavenge;
        int idle;
    };
    const Case cases[] = {{120, 3, 2}, {119, 2, 1}, {59, 1, 0}, {0, 1, 0}, {3'600, 61, 60}};
    for (const auto& [seconds, scavenge, idle] : cases) {
        EXPECT_EQ(NotificationService::GetScavengeMinutesLeft(seconds + 0.75), scavenge) << seconds;
        EXPECT_EQ(NotificationService::GetIdleScavengeMinutesLeft(seconds), idle) << seconds;
    }
}

}  // namespace
}  // namespace game
