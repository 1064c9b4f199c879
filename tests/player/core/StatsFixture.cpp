/*
 * Drives player stats on the engine's static clock, reset around each test so that one test's time
 * scale cannot reach the next.
 */
#include "tests/player/core/StatsFixture.h"

namespace game::core_test {

StatsFixture::StatsFixture() {
    engine::Time::ResetForTests();
    configs.service.Load();
}

StatsFixture::~StatsFixture() {
    engine::Time::ResetForTests();
}

PlayerBonusDatabase& StatsFixture::Bonuses() {
    return const_cast<PlayerBonusDatabase&>(*configs.service.Database()->playerBonusDatabase.Get());
}

void StatsFixture::Run(float seconds, float timeScale) {
    engine::Time::SetTimeScale(timeScale);
    // 0.25 s runs frames of 0.1, 0.1 and about 0.05 s; zero or less runs none.
    while (seconds > 0.0F) {
        const float step = seconds < 0.1F ? seconds : 0.1F;
        engine::Time::BeginFrame(step);
        stats.Tick();
        seconds -= step;
    }
}

}  // namespace game::core_test
