#include <gtest/gtest.h>

#include "engine/time/WallClock.h"
#include "tests/support/SandwichFreeDay.h"

namespace game::session_test {
namespace {

// Sessions without a server clock read the device's: the suite's device clock stands on the
// last Monday at the time of day, one shift for the whole process.
class SandwichFreeWallClock final : public engine::IWallClock {
public:
    double UtcNow() const override { return system_.UtcNow() + static_cast<double>(shift_); }
    double LocalNow() const override { return system_.LocalNow() + static_cast<double>(shift_); }

private:
    engine::SystemWallClock system_;
    long long shift_ =
        test_support::ShiftBackToSandwichFreeDay(static_cast<long long>(system_.UtcNow()));
};

class SandwichFreeWallClockEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { previous_ = engine::WallClock::SetCurrent(&clock_); }
    void TearDown() override { engine::WallClock::SetCurrent(previous_); }

private:
    SandwichFreeWallClock clock_;
    engine::IWallClock* previous_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kSandwichFreeWallClock =
    ::testing::AddGlobalTestEnvironment(new SandwichFreeWallClockEnvironment);

}  // namespace
}  // namespace game::session_test
