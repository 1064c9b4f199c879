/*
 * Keeps one process-wide sample count and rate, from which the time is derived by division.
 * Advance converts seconds to samples and hands them to AdvanceSamples, so both move the same
 * count.
 */
#include "engine/audio/AudioClock.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDefaultRate = 48000;

struct ClockState {
    std::int64_t samples = 0;
    int rate = kDefaultRate;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

double AudioClock::Time() {
    return static_cast<double>(State().samples) / State().rate;
}

std::int64_t AudioClock::Samples() {
    return State().samples;
}

int AudioClock::SampleRate() {
    return State().rate;
}

void AudioClock::SetSampleRate(int samplesPerSecond) {
    if (samplesPerSecond <= 0) {
        log::Error("AudioClock: refused sample rate " + std::to_string(samplesPerSecond));
        return;
    }
    // Read before the rate changes, because Time divides by the current rate. The count is then
    // rescaled: 48000 samples at 48000 become 44100 at 44100, still one second.
    const double now = Time();
    State().rate = samplesPerSecond;
    State().samples = std::llround(now * samplesPerSecond);
}

void AudioClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        log::Error("AudioClock: refused to advance by " + std::to_string(seconds) + " s");
        return;
    }
    // Each call rounds by itself and carries no fraction over: at 48000, 0.00001 s is 0.48 samples
    // and adds nothing.
    AdvanceSamples(std::llround(seconds * State().rate));
}

void AudioClock::AdvanceSamples(std::int64_t samples) {
    if (samples < 0) {
        log::Error("AudioClock: refused to advance by " + std::to_string(samples) + " samples");
        return;
    }
    State().samples += samples;
}

void AudioClock::ResetForTests() {
    State() = ClockState{};
}

}  // namespace engine
