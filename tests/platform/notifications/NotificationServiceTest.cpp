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

}  // namespace
}  // namespace game
