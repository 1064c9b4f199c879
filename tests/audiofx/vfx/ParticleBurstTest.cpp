/*
 * Plays particle bursts from a builder's settings and checks what reaches the particle system, the
 * callbacks and the pool. A builder gathers the route, amount, speeds, callbacks and instance, the
 * player flies that instance and puts it back when it completes, and ParticleBurstService does the
 * same for a plain request, taking its instance from a pool. The builder's callbacks all append to
 * one list of events, so tests can check their order as well as their number. Frames are stepped
 * by hand, and the random seed is fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audiofx/tweening/EaseService.h"
#include "audiofx/vfx/ParticleBurst.h"
#include "audiofx/vfx/ParticleBurstPlayer.h"
#include "audiofx/vfx/ParticleBurstService.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/IParticleBurstRequests.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// Records what comes back; takes are not needed by the player.
class RecordingPool final : public IParticleBurstPool {
public:
    engine::Task<ParticleBurst*> Take() override {
        return engine::Task<ParticleBurst*>::FromResult(nullptr);
    }
    void Put(ParticleBurst* instance) override { returned.push_back(instance); }
    void Put(std::vector<ParticleBurst*>& instances) override {
        returned.insert(returned.end(), instances.begin(), instances.end());
    }
    std::vector<ParticleBurst*> returned;
};

// Hands out one instance, as the pool's first take does.
class HandingPool final : public IParticleBurstPool {
public:
    // The instance is borrowed, not owned. Every Take answers at once with the same pointer,
    // whether or not it has been put back, because Put does nothing here.
    explicit HandingPool(ParticleBurst* instance) : instance_(instance) {}
    engine::Task<ParticleBurst*> Take() override {
        return engine::Task<ParticleBurst*>::FromResult(instance_);
    }
    void Put(ParticleBurst*) override {}
    void Put(std::vector<ParticleBurst*>&) override {}

private:
    ParticleBurst* instance_;
};

class ParticleBurstTest : public ::testing::Test {
protected:
    ParticleBurstTest() {
        engine::Time::ResetForTests();
        // Start delays, speeds and amounts may be drawn at random, so a fixed seed keeps each run
        // the same.
        engine::Random::InitState(3);
        engine::GameObject* object = world.CreateGameObject("ParticleBurst");
        system = object->AddComponent<engine::ParticleSystem>();
        engine::ParticleMainSettings main;
        main.loop = false;
        // These are the instance's own values. The size of 0.7 and the speed of 2.5 are what a
        // builder setting of zero has to leave in place.
        main.startLifetime = engine::MinMaxValue::Constant(5.0f);
        main.startSpeed = engine::MinMaxValue::Constant(2.5f);
        main.startSize = engine::MinMaxValue::Constant(0.7f);
        system->SetMain(main);
        instance = object->AddComponent<ParticleBurst>();
    }
    ~ParticleBurstTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Time::ResetForTests();
    }
    // Gives a builder for a flight of 4 units along x that already has the instance and both
    // callbacks. It is returned by value, so a test can go on setting it before or after it is
    // played. The callbacks write into the fixture, which must therefore outlive the flight.
    ParticleBurstBuilder Requested() {
        ParticleBurstBuilder builder({0, 0, 0}, {4, 0, 0}, nullptr);
        builder.SetInstance(instance)
            .OnImpact([this] { events.push_back("impact"); })
            .OnComplete([this] { events.push_back("complete"); });
        return builder;
    }
    int Impacts() const {
        return static_cast<int>(std::count(events.begin(), events.end(), "impact"));
    }

    engine::LogCapture log;
    engine::World world;
    engine::FrameLoop loop{world};
    EaseService eases;
    RecordingPool pool;
    ParticleBurstPlayer player{eases, pool};
    engine::ParticleSystem* system = nullptr;
    ParticleBurst* instance = nullptr;
    std::vector<std::string> events;
};

TEST_F(ParticleBurstTest, SettersChainedInTheFrameApplyAndEveryParticleArrivesOnceBeforeTheEnd) {
    ParticleBurstBuilder builder = Requested();
    player.Play(builder).Forget();
    // These settings come after Play but before the first step. They must still count, so Play may
    // not fix the builder's values at the moment it is called.
    builder.SetAmount(30).SetHoldDuration(0.3f);
    loop.Step(1.0f / 60.0f);
    // The particle limit is raised or lowered with the amount, so all 30 can be alive at once.
    EXPECT_EQ(system->Main().maxParticles, 30);
    EXPECT_EQ(system->GetBurst(0)->count, 30);
    loop.RunFrames(900, 1.0f / 60.0f);

    EXPECT_EQ(Impacts(), 30);
    ASSERT_FALSE(events.empty());
    // Completion must be the last event, after all 30 impacts, and the comparison below also rules
    // out a second return to the pool.
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(pool.returned, std::vector<ParticleBurst*>{instance});
}

TEST_F(ParticleBurstTest, AStartSizeOrSpeedOfZeroLeavesTheInstancesOwn) {
    ParticleBurstBuilder builder = Requested();
    // Zero means "not set" for size and speed. It does not make the particles vanish or stand
    // still.
    builder.SetStartSize(0.0f).SetStartSpeed(0.0f);
    instance->Setup(builder.GetInfo());
    EXPECT_FLOAT_EQ(system->Main().startSize.min, 0.7f);
    EXPECT_FLOAT_EQ(system->Main().startSpeed.min, 2.5f);
    // Two different values turn the constant start speed into a range, which the particle system
    // marks with twoConstants.
    builder.SetStartSpeed(1.0f, 7.0f);
    instance->Setup(builder.GetInfo());
    EXPECT_TRUE(system->Main().startSpeed.twoConstants);
}

TEST_F(ParticleBurstTest, ARandomAmountStaysBelowItsExclusiveEnd) {
    ParticleBurstBuilder builder = Requested();
    // The end is exclusive, so 5 to 8 may give 5, 6 or 7. If 8 could be drawn as often as the
    // others, the chance of missing it 200 times would be 0.75 to the power of 200, practically
    // none.
    for (int i = 0; i < 200; ++i) {
        builder.SetAmount(5, 8);
        EXPECT_GE(builder.GetInfo().amount, 5);
        EXPECT_LT(builder.GetInfo().amount, 8);
    }
}

TEST_F(ParticleBurstTest, WithoutAnInstanceNothingPlaysAndNothingCompletes) {
    // Built by hand because Requested would set the instance that has to be absent here. The
    // completion callback is still given, to show that it stays silent.
    ParticleBurstBuilder builder({0, 0, 0}, {1, 0, 0}, nullptr);
    builder.OnComplete([this] { events.push_back("complete"); });
    player.Play(builder).Forget();
    loop.RunFrames(10, 1.0f / 60.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(ParticleBurstPlayer::kMissingInstance));
}

TEST_F(ParticleBurstTest, AnInstanceGoneMidFlightIsLoggedAndNeverCompletes) {
    ParticleBurstBuilder builder = Requested();
    builder.SetAmount(10);
    player.Play(builder).Forget();
    // Twenty frames are a third of a second, so the instance is destroyed while its flight is
    // under way.
    loop.RunFrames(20, 1.0f / 60.0f);
    instance->gameObject()->Destroy();
    loop.RunFrames(60, 1.0f / 60.0f);
    EXPECT_TRUE(
        log.Contains("ParticleBurst: Suppressed exception, something went wrong, but you "
                     "can ignore it: "));
    // Counts completions only, as some icons may already have landed and recorded an impact before
    // the instance was destroyed.
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 0);
    EXPECT_TRUE(pool.returned.empty()) << "a destroyed instance is not put back";
}

// A lower layer's request flies that many icons of the resource, with its hold, shape and start
// speeds, and hears each arrival.
TEST_F(ParticleBurstTest, ARequestFliesItsAmountOfTheResourcesIconsAndHearsEachArrival) {
    config_test::ServiceRig configs;
    configs.service.Load();
    // The service takes its instance from this pool, while the player puts instances back into the
    // fixture's recording pool.
    HandingPool handing(instance);
    ParticleBurstService service(player, handing, configs.service);
    int arrivals = 0;
    ParticleBurstRequest request;
    request.to = {4, 0, 0};
    request.resourceKey = "Mutagen";
    request.amount = 10;
    request.holdDuration = 0.3f;
    request.shapeScale = engine::Vector3::one * 0.1f;
    request.minStartSpeed = 1.0f;
    request.maxStartSpeed = 7.0f;
    request.onImpact = [&arrivals] { ++arrivals; };
    // The request goes through the interface, as a caller that knows nothing of the service would
    // send it.
    static_cast<IParticleBurstRequests&>(service).Request(request);
    // Two frames are about 0.03 s, far less than the hold of 0.3 s. The start speeds must be
    // applied by then, but no icon may have arrived.
    loop.RunFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(system->Main().startSpeed.twoConstants);
    EXPECT_FLOAT_EQ(system->Main().startSpeed.min, 1.0f);
    EXPECT_FLOAT_EQ(system->Main().startSpeed.max, 7.0f);
    EXPECT_EQ(arrivals, 0) << "the icons hang first";
    loop.RunFrames(300, 1.0f / 60.0f);
    EXPECT_EQ(arrivals, 10);
    // The key has to be found in the loaded configuration. This check fails if the resource is
    // renamed or removed there.
    EXPECT_FALSE(log.Contains("no resource configuration"));
}

// A request's speed sets how fast its icons fly; without one the burst keeps its own 40 units
// per second, far too slow for a flight of 400 units within the frames given here.
TEST_F(ParticleBurstTest, ARequestsSpeedSetsTheFlightsSpeed) {
    struct Case {
        float speed;
        int arrivals;
    };
    // A speed of zero stands for a request that names none. At 40 units per second the 2.5 s given
    // here cover at most 100 of the 400 units, so no icon arrives, while 800 brings in all three.
    for (const Case& c : {Case{800.0f, 3}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.speed);
        config_test::ServiceRig configs;
        configs.service.Load();
        HandingPool handing(instance);
        ParticleBurstService service(player, handing, configs.service);
        int arrivals = 0;
        ParticleBurstRequest request;
        request.to = {400, 0, 0};
        request.resourceKey = "Mutagen";
        request.amount = 3;
        request.speed = c.speed;
        request.onImpact = [&arrivals] { ++arrivals; };
        static_cast<IParticleBurstRequests&>(service).Request(request);
        // Hold, start delays, a second of easing and the rest at half the speed: under 2.5 s.
        loop.RunFrames(150, 1.0f / 60.0f);
        EXPECT_EQ(arrivals, c.arrivals);
        loop.RunFrames(1, 1.0f / 60.0f);
        // The instance serves both cases, while the counter that the callback captures ends with
        // this one. Clearing the particles leaves none of this case's icons in flight for the
        // next.
        instance->ParticleSystem()->Clear();
    }
}

}  // namespace
}  // namespace game
