/*
 * Checks how many icons a currency flight shows and how a sprite flight carries them to their
 * target. The first tests are plain arithmetic on counts and spreads. The others run a flight on a
 * real particle system, with callbacks that write their names into one list, so that both the
 * number and the order of the events can be read afterwards. Routines, tasks, time and random
 * numbers are global here, so the fixture sets or clears them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/SpriteFlight.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace game {
namespace {

struct IconCase {
    float normalizedCount;
    int icons;
};

class CurrencyIcons : public ::testing::TestWithParam<IconCase> {};

// A share of 0.1 gives 10 + 15 = 25. A share of 0.125 gives 12.5, which rounds to the even 12 and
// so to 27. Even a share of zero shows the fixed 15.
TEST_P(CurrencyIcons, AreTheRoundedShareOfAHundredPlusFifteen) {
    EXPECT_EQ(CurrencyFlight::IconsFor(GetParam().normalizedCount), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Counts, CurrencyIcons,
                         ::testing::Values(IconCase{0.1f, 25}, IconCase{0.125f, 27},
                                           IconCase{1.0f, 115}, IconCase{0.0f, 15}));

// An amount of 0 is raised to 1, and the spread is the amount over the maximum: 1 / 100 = 0.01. In
// the second case 0.125 of 100 rounds to 12, the 3 are added, and 15 / 100 gives 0.15.
TEST(SpriteFlightDataMaking, NoIconsOfAHundredFliesOneAtTheSmallestSpread) {
    const SpriteFlightData data = SpriteFlightData::WithSolidAmount({}, 0, 100);
    EXPECT_EQ(data.solidAmount, 1);
    EXPECT_FLOAT_EQ(data.spread, 0.01f);
    const SpriteFlightData many = SpriteFlightData::WithNormalizedAmount({}, 0.125f, 3, 100);
    EXPECT_EQ(many.solidAmount, 3 + 12) << "halves go to the even neighbour";
    EXPECT_FLOAT_EQ(many.spread, 0.15f);
}

// One flight's icons on a real particle system, moved by whole frames.
class ParticleFlightTest : public ::testing::Test {
protected:
    ParticleFlightTest() {
        engine::Time::ResetForTests();
        // A fixed seed keeps the run the same each time.
        engine::Random::InitState(5);
        engine::GameObject* object = world.CreateGameObject("Flight");
        system = object->AddComponent<engine::ParticleSystem>();
        engine::ParticleMainSettings main;
        main.loop = false;
        main.duration = 1.0f;
        // A life of 100 s outlasts every run here, so no icon vanishes by age, and with no speed
        // of its own an icon moves only when the flight moves it.
        main.startLifetime = engine::MinMaxValue::Constant(100.0f);
        main.startSpeed = engine::MinMaxValue::Constant(0.0f);
        system->SetMain(main);
        system->SetBurst(0, {0.0f, 50});
        flight = object->AddComponent<SpriteFlight>();
        flight->targetSystem = system;
        flight->flySpeed = 20.0f;
    }
    ~ParticleFlightTest() override {
        // The routines are stopped while the members still exist, because the callbacks they may
        // yet call write into the events of this fixture.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    // The callbacks are handed over as first, impact, end, but they are heard in another order:
    // the first impact comes before the notice of the first arrival.
    void Fly(int count) {
        flight->Create(
            {0, 0, 0}, {3, 0, 0}, count, [this] { events.push_back("first"); },
            [this] { events.push_back("impact"); }, [this] { events.push_back("end"); }, "", "");
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    engine::World world;
    engine::FrameLoop loop{world};
    engine::ParticleSystem* system = nullptr;
    SpriteFlight* flight = nullptr;
    std::vector<std::string> events;
};

TEST_F(ParticleFlightTest,
       EveryIconArrivesOnceTheFirstImpactFollowsTheFirstArrivalAndTheEndIsLast) {
    Fly(12);
    // 600 frames at 60 a second are ten seconds, enough for all the icons to arrive.
    loop.RunFrames(600, 1.0f / 60.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(Count("impact"), 12);
    EXPECT_EQ(Count("first"), 1);
    EXPECT_EQ(events[0], "impact");
    EXPECT_EQ(events[1], "first");
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(flight->gameObject()->ActiveSelf()) << "a finished flight frees itself";
}

// The pool lives on the HUD, which a full-screen dialog hides: a flight asked for then does not
// start a routine on a hidden object (an error before), and its end still comes, at once.
TEST_F(ParticleFlightTest, AFlightUnderAHiddenLayerEndsAtOnceWithoutFlying) {
    engine::GameObject* layer = world.CreateGameObject("Hud");
    // The flight's own object stays switched on; it is inactive only through its parent.
    flight->transform()->SetParent(layer->transform());
    layer->SetActive(false);
    engine::LogCapture log;
    Fly(3);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    // One more second shows that the end is not told a second time.
    loop.RunFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot start a routine"));
}

TEST_F(ParticleFlightTest, ShowsAtMostFiftyAndNoneForNothing) {
    // 115 is what a full share asks for, yet only the 50 particles of the burst fly.
    Fly(115);
    loop.RunFrames(600, 1.0f / 60.0f);
    EXPECT_EQ(Count("impact"), 50);

    events.clear();
    // The finished flight has switched its object off. Without this line the empty flight would
    // end for being hidden, not for having no icons.
    flight->gameObject()->SetActive(true);
    Fly(0);
    loop.RunFrames(120, 1.0f / 60.0f);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(ParticleFlightTest, AStallOfFiveSecondsMovesTheIconsOneShortStepOnly) {
    // At a speed of 20 the 300 units take about 15 s, so the icon is still on its way after the
    // 1.5 s that follow. Empty callbacks are accepted.
    flight->Create({0, 0, 0}, {300, 0, 0}, 1, {}, {}, {}, "", "");
    loop.RunFrames(90, 1.0f / 60.0f);  // emitted, hung and set off
    ASSERT_EQ(system->ParticleCount(), 1);
    const engine::Vector3 before = system->GetParticles()[0].position;
    loop.Step(5.0f);
    loop.Step(1.0f / 60.0f);  // the flight goes on once the frames are quick again
    ASSERT_EQ(system->ParticleCount(), 1) << "the stall ages no icon away";
    const engine::Vector3 after = system->GetParticles()[0].position;
    EXPECT_GT(engine::Vector3::Distance(before, after), 0.0f);
    // Both steps together may cover 0.03 s of flight, 0.6 units; the full five seconds would have
    // been 100 units.
    EXPECT_LE(engine::Vector3::Distance(before, after), 0.03f * 20.0f + 1e-4f);
}

}  // namespace
}  // namespace game
