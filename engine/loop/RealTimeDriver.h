#pragma once

#include <functional>

#include "engine/loop/FrameLoop.h"

namespace engine {

// Runs the frame loop for the app: each frame gets the real time measured since the last
// one, and the driver sleeps out the rest of the frame to hold the target rate. It stops
// when Stop() is called (also from inside a frame) or the application quits. The clock and
// the sleep are injectable so a test can drive it without waiting.
class RealTimeDriver {
public:
    struct Clock {
        std::function<double()> now;           // seconds, monotonic
        std::function<void(double)> sleepFor;  // seconds
    };
    static Clock SteadyClock();

    explicit RealTimeDriver(FrameLoop& loop, int targetFrameRate = 60, Clock clock = SteadyClock());

    // Blocks until stopped.
    void Run();
    void Stop() { stopRequested_ = true; }
    bool Running() const { return running_; }

private:
    FrameLoop& loop_;
    double frameSeconds_;
    Clock clock_;
    bool stopRequested_ = false;
    bool running_ = false;
};

}  // namespace engine
