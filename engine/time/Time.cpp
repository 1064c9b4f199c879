/*
 * Turns the real frame deltas fed in by the frame loop into scaled time, unscaled time and a
 * number of fixed steps. BeginFrame advances the clocks and works out the steps due, then
 * BeginFixedStep and EndFixedStep bracket each one and draw its time from the accumulator. The
 * state sits in one static Clock without locking, so the driver's call order matters.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kDefaultFixedDelta = 0.02f;
constexpr float kDefaultMaximumDelta = 1.0f / 3.0f;
// Float deltas summed in double drift by a few ulps; a step this close to due counts as due.
constexpr double kStepTolerance = 1e-6;

struct Clock {
    float timeScale = 1.0f;
    float fixedDelta = kDefaultFixedDelta;
    float maximumDelta = kDefaultMaximumDelta;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double timeSinceStart = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    int dueFixedSteps = 0;
    bool inFixedStep = false;
};

Clock& State() {
    static Clock clock;
    return clock;
}

// The finite test also rejects NaN. Zero is allowed for the time scale and the frame delta, but
// not for the fixed delta, which is used as a divisor.
bool IsValidSetting(float value, bool allowZero) {
    return std::isfinite(value) && (allowZero ? value >= 0.0f : value > 0.0f);
}

// With the defaults, (1/3) / 0.02 is about 16.7, giving 16 steps. The lower bound of 1 lets fixed
// steps run even when the maximum delta is shorter than one step.
int StepsPerFrameCap(const Clock& c) {
    return std::max(1,
                    static_cast<int>(std::floor(c.maximumDelta / c.fixedDelta + kStepTolerance)));
}

}  // namespace

float Time::DeltaTime() {
    return State().inFixedStep ? State().fixedDelta : State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::TimeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    if (!IsValidSetting(scale, true)) {
        log::Error("Time scale must be finite and not negative; refused " + std::to_string(scale));
        return;
    }
    // DeltaTime() keeps its value for the current frame; the new scale enters the clocks at the
    // next BeginFrame.
    State().timeScale = scale;
}

float Time::FixedDeltaTime() {
    return State().fixedDelta;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!IsValidSetting(seconds, false)) {
        log::Error("Fixed delta time must be finite and positive; refused " +
                   std::to_string(seconds));
        return;
    }
    // The count of steps already due is not recomputed, but those remaining steps do use the new
    // length.
    State().fixedDelta = seconds;
}

float Time::FixedUnscaledDeltaTime() {
    const Clock& c = State();
    if (c.timeScale <= 0.0f) {
        return 0.0f;
    }
    // Divided in double because a tiny scale can push the quotient past the float range; the
    // result is then held at the largest float. At scale 0.5, a 0.02 step spans 0.04 real seconds.
    const double real = static_cast<double>(c.fixedDelta) / c.timeScale;
    return static_cast<float>(
        std::min(real, static_cast<double>(std::numeric_limits<float>::max())));
}

float Time::MaximumDeltaTime() {
    return State().maximumDelta;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!IsValidSetting(seconds, false)) {
        log::Error("Maximum delta time must be finite and positive; refused " +
                   std::to_string(seconds));
        return;
    }
    State().maximumDelta = seconds;
}

double Time::TimeSinceStart() {
    return State().timeSinceStart;
}
double Time::FixedTime() {
    return State().fixedTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().unscaledTime;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

void Time::BeginFrame(float realDt) {
    Clock& c = State();
    if (!IsValidSetting(realDt, true)) {
        log::Warning("Frame delta must be finite and not negative; using 0 instead of " +
                     std::to_string(realDt));
        realDt = 0.0f;
    }
    const double scaled = static_cast<double>(realDt) * c.timeScale;
    ++c.frameCount;
    c.inFixedStep = false;
    c.unscaledDeltaTime = realDt;
    c.deltaTime = static_cast<float>(scaled);
    c.unscaledTime += realDt;
    c.timeSinceStart += scaled;

    // Only the accumulator is limited. A 1 s frame at scale 1 still reports a DeltaTime() of 1,
    // but adds just 1/3 s here.
    c.accumulator += std::min(scaled, static_cast<double>(c.maximumDelta));
    // From an empty accumulator, a 0.05 s frame at step 0.02 gives floor(2.5) = 2 steps and leaves
    // 0.01 behind; a second such frame then has 0.06 and gets 3.
    const int due = static_cast<int>(std::floor(c.accumulator / c.fixedDelta + kStepTolerance));
    c.dueFixedSteps = std::min(due, StepsPerFrameCap(c));
    // Steps beyond the cap are dropped, not carried into the next frame.
    c.accumulator =
        std::min(c.accumulator, (c.dueFixedSteps + 1) * static_cast<double>(c.fixedDelta));
}

int Time::DueFixedSteps() {
    return State().dueFixedSteps;
}

void Time::BeginFixedStep() {
    Clock& c = State();
    if (c.dueFixedSteps <= 0) {
        log::Warning("A fixed step was begun with none due");
    } else {
        --c.dueFixedSteps;
    }
    // The tolerance can make a step due slightly early, so the subtraction may dip just below
    // zero; the floor stops that. A step begun with none due still advances fixedTime.
    c.accumulator = std::max(0.0, c.accumulator - c.fixedDelta);
    c.fixedTime += c.fixedDelta;
    c.inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

void Time::ResetForTests() {
    State() = Clock{};
}

}  // namespace engine
