/*
 * Paces the frame loop against a clock: Run measures the time between frame starts, passes it to
 * Step and sleeps away what is left of the frame.
 */
#include "engine/loop/RealTimeDriver.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/time/Application.h"

namespace engine {

RealTimeDriver::Clock RealTimeDriver::SteadyClock() {
    return {[] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            },
            [](double seconds) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            }};
}

RealTimeDriver::RealTimeDriver(FrameLoop& loop, int targetFrameRate, Clock clock)
    : loop_(loop), clock_(std::move(clock)) {
    if (targetFrameRate <= 0) {
        log::Warning("RealTimeDriver: target frame rate " + std::to_string(targetFrameRate) +
                     " is not positive; using 60");
        targetFrameRate = 60;
    }
    frameSeconds_ = 1.0 / targetFrameRate;
}

void RealTimeDriver::Run() {
    // Cleared here so that Run can be called again after a stop.
    stopRequested_ = false;
    running_ = true;
    double last = clock_.now();
    const auto keepGoing = [this] { return !stopRequested_ && !Application::IsQuitting(); };
    while (keepGoing()) {
        const double frameStart = clock_.now();
        // Measured from start to start, so the delta includes the previous sleep; the first frame
        // gets nearly zero.
        loop_.Step(static_cast<float>(frameStart - last));
        last = frameStart;
        const double remaining = frameSeconds_ - (clock_.now() - frameStart);
        // Asked again so that a stop made during the frame skips the sleep. At 60 frames per
        // second, a 10 ms frame sleeps about 6.7 ms, and an overlong one not at all.
        if (remaining > 0.0 && keepGoing()) {
            clock_.sleepFor(remaining);
        }
    }
    running_ = false;
}

}  // namespace engine
