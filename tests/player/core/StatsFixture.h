#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Time.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/core/PlayerStats.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"

namespace game::core_test {

// Stats over the shipped balance, with perk levels, perks and charms set per test, on a frame
// clock the test drives.
class StatsFixture : public ::testing::Test {
protected:
    StatsFixture();
    ~StatsFixture() override;

    // The loaded database was made as a plain object; a test sets its levels in place.
    PlayerBonusDatabase& Bonuses();
    // Seconds of real time, in frames of at most 0.1 s, at the given time scale.
    void Run(float seconds, float timeScale = 1.0F);

    config_test::ServiceRig configs;
    FakePerks perks;
    FakeTrinkets trinkets;
    UIManagerProvider uiManagerProvider;
    PlayerStats stats{configs.service,   configs.scenes, perks,
                      uiManagerProvider, trinkets,       configs.diagnosis};
};

}  // namespace game::core_test
