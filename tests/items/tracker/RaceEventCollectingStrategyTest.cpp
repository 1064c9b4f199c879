/*
 * Checks which resource sources count towards the race and that losing the connection stops the
 * count. Each row builds a fresh strategy over a fake time service, sets its connection flag and
 * compares the verdict for one source name.
 */
#include <gtest/gtest.h>

#include "items/tracker/RaceEventCollectingStrategy.h"
#include "support/FakeTimeService.h"

namespace game {
namespace {

struct RaceCase {
    const char* source;
    bool online;
    bool counted;
};

class RaceEventCounting : public ::testing::TestWithParam<RaceCase> {};

// Harvesting, the loot bonus and debug grants climb the race, only while online.
TEST_P(RaceEventCounting, CountsTheRacesSourcesOnlyWhileOnline) {
    test_support::FakeTimeService time;
    time.hasConnection = GetParam().online;
    const RaceEventCollectingStrategy strategy(time);
    EXPECT_EQ(strategy.Counts(GetParam().source), GetParam().counted);
}

// The offline rows repeat sources that count online, so the connection alone turns their verdict
// to false.
INSTANTIATE_TEST_SUITE_P(
    Sources, RaceEventCounting,
    ::testing::Values(RaceCase{"harvesting", true, true},
                      RaceCase{"expedition_bonus_multiplier", true, true},
                      RaceCase{"debug", true, true}, RaceCase{"combat", true, false},
                      RaceCase{"equipment_chest", true, false}, RaceCase{"", true, false},
                      RaceCase{"harvesting", false, false}, RaceCase{"debug", false, false}));

}  // namespace
}  // namespace game
