#pragma once

#include <cstdint>

namespace engine {

// The audio engine's clock: a count of output samples, read as seconds in double precision.
// It is advanced on its own, apart from frame time, so a host (or a test) can run it ahead of
// or behind the frames, as a real mixer thread does during long frames.
class AudioClock {
public:
    // Seconds since start: Samples() / SampleRate().
    static double Time();
    static std::int64_t Samples();
    static int SampleRate();
    // Keeps the current time. A rate of 0 or less is refused with a logged error.
    static void SetSampleRate(int samplesPerSecond);

    // Adds the whole samples nearest to the given seconds. Negative or non-finite amounts are
    // refused with a logged error; the clock never runs backwards.
    static void Advance(double seconds);
    static void AdvanceSamples(std::int64_t samples);

    // Time 0 at 48000 samples per second.
    static void ResetForTests();
};

}  // namespace engine
