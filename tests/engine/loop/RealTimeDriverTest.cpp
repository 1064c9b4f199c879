/*
 * Tests RealTimeDriver against a simulated clock, so frame pacing can be checked exactly and
 * without real waiting. The driver reads the time and sleeps through two callbacks that share the
 * fixture's now, and Tick hooks advance it to imitate work. Run returns when a hook stops the
 * driver or quits the application.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/RealTimeDriver.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// A clock that only moves when the frame "works" or the driver sleeps.
class RealTimeDriverTest : public ::testing::Test {
protected:
    RealTimeDriverTest() { Reset(); }
    ~RealTimeDriverTest() override { Reset(); }
    static void Reset() {
        TaskScheduler::Current().Reset();
        Time::ResetForTests();
        Application::ResetForTests();
    }
    RealTimeDriver::Clock Clock() {
        return {[this] { return now; },
                [this](double seconds) {
                    sleeps.push_back(seconds);
                    now += seconds;
                }};
    }

    World world;
    FrameLoop loop{world};
    double now = 100.0;
    std::vector<double> sleeps;
};

TEST_F(RealTimeDriverTest, FeedsMeasuredTimeAndSleepsOutTheFrame) {
    // Frame work in seconds; the third frame overruns the 20 ms budget.
    const std::vector<double> work{0.004, 0.005, 0.030, 0.001};
    std::vector<float> deltas;
    RealTimeDriver driver(loop, 50, Clock());
    loop.Tick.Subscribe([&] {
        deltas.push_back(Time::UnscaledDeltaTime());
        now += work[deltas.size() - 1];
        // The stop must come with the last work entry, since another frame would index past the
        // end.
        if (deltas.size() == work.size()) {
            driver.Stop();
        }
    });
    driver.Run();
    EXPECT_FALSE(driver.Running());
    // At 50 frames per second, 4 ms of work leaves 16 ms to sleep and 5 ms leaves 15. The 30 ms
    // frame gets no sleep and shows up as the fourth delta, 0.03.
    EXPECT_THAT(deltas, Pointwise(FloatNear(1e-5f), std::vector<float>{0.0f, 0.02f, 0.02f, 0.03f}));
    EXPECT_THAT(sleeps, Pointwise(::testing::DoubleNear(1e-9), std::vector<double>{0.016, 0.015}));
}

TEST_F(RealTimeDriverTest, StopsWhenTheApplicationQuits) {
    RealTimeDriver driver(loop, 30, Clock());
    int frames = 0;
    loop.Tick.Subscribe([&] {
        if (++frames == 3) {
            Application::Quit();
        }
    });
    driver.Run();
    EXPECT_EQ(frames, 3);
    // The frame that quits is not followed by a sleep, so 3 frames give 2.
    EXPECT_EQ(sleeps.size(), 2u);
}

}  // namespace
}  // namespace engine
