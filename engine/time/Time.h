#pragma once

#include <cstdint>

namespace engine {

// The process-wide frame clock. Readers are static so any code can ask; only the frame loop
// (and tests standing in for it) calls the driver half.
//
// Driver protocol per frame:
//   Time::BeginFrame(realDt);
//   for (int i = Time::DueFixedSteps(); i > 0; --i) {
//       Time::BeginFixedStep();  ...fixed work...  Time::EndFixedStep();
//   }
//   ...the rest of the frame...
//
// Fixed steps come from an accumulator over scaled time, so none run at time scale 0, and one
// frame never feeds more than MaximumDeltaTime() of scaled time into it (the backlog beyond
// that is dropped rather than replayed).
class Time {
public:
    // Scaled frame delta; inside a fixed step it reads FixedDeltaTime().
    static float DeltaTime();
    static float UnscaledDeltaTime();

    static float TimeScale();
    // Any finite value >= 0 is taken, including 0 and the smallest positive float; a negative
    // or non-finite scale is refused with a logged error and the old scale stays.
    static void SetTimeScale(float scale);

    static float FixedDeltaTime();
    // Must be finite and > 0; anything else is refused with a logged error.
    static void SetFixedDeltaTime(float seconds);
    // Real seconds one fixed step spans at the current scale (fixed delta / scale); 0 at scale 0,
    // when no fixed step runs.
    static float FixedUnscaledDeltaTime();

    // Most scaled seconds a single frame adds to the fixed-step accumulator (default 1/3 s).
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Scaled seconds since start; stands still at time scale 0.
    static double TimeSinceStart();
    // Scaled time of the current (or last) fixed step.
    static double FixedTime();
    // Real seconds since start as of the current frame.
    static double UnscaledTime();
    // Real seconds since start-up. Headless runs advance it only by the dt the host feeds in,
    // which keeps runs replayable; it equals UnscaledTime().
    static double RealtimeSinceStartup();
    // Frames begun so far: 1 during the first frame, 0 before it.
    static std::int64_t FrameCount();
    static bool InFixedStep();

    // Driver calls. A negative or non-finite realDt is logged and treated as 0; dt = 0 is safe.
    static void BeginFrame(float realDt);
    // Fixed steps still due in this frame; each BeginFixedStep consumes one.
    static int DueFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();

    // Back to the start-up state: all clocks 0, scale 1, fixed delta 0.02, maximum delta 1/3.
    static void ResetForTests();
};

}  // namespace engine
