/*
 * Turns elapsed time into a loop and a position, shows that point through the virtual Render, then
 * runs the callbacks it passed. Step uses up the delay and hands the rest to GoTo, which Kill also
 * uses to jump to the end. A callback may kill, rewind or move its own tween, so GoTo stamps each
 * move with a new step_ and gives up once the stamp has changed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

double TweenCore::FullDuration() const {
    if (Infinite()) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(Duration()) * std::max(1, loops);
}

double TweenCore::Elapsed() const {
    return static_cast<double>(loop_) * Duration() + position_;
}

void TweenCore::Step(float dt) {
    if (!active_ || paused_) {
        return;
    }
    if (watch.Expired()) {
        Drop();
        return;
    }
    if (!delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay) {
            return;
        }
        // Time beyond the delay goes to the timeline: with delay 0.5 and two steps of 0.3, the
        // second leaves 0.1 to play.
        dt = static_cast<float>(elapsedDelay_ - delay);
        delayDone_ = true;
    }
    GoTo(Elapsed() + dt);
}

void TweenCore::GoTo(double time) {
    if (watch.Expired()) {
        Drop();
        return;
    }
    const std::uint64_t step = ++step_;
    if (!started_) {
        started_ = true;
        delayDone_ = true;
        Startup();
        if (!Fire(onStart, step)) {
            return;
        }
    }

    const float duration = Duration();
    const int lastLoop = Infinite() ? std::numeric_limits<int>::max() : std::max(1, loops) - 1;
    int targetLoop = 0;
    float targetPosition = 0.0f;
    bool reachesEnd = false;
    if (duration <= 0.0f) {
        // Zero-length loops: a finite tween ends at once, an endless one passes a loop per step.
        targetLoop = Infinite() ? loop_ + 1 : lastLoop;
        reachesEnd = !Infinite();
    } else if (time >= FullDuration()) {
        targetLoop = lastLoop;
        targetPosition = duration;
        reachesEnd = true;
    } else {
        time = std::max(0.0, time);
        const double loopsDone = std::floor(time / duration);
        // With duration 2, 3 loops and time 5, floor(2.5) gives loop 2 at position 1. The minimum
        // is taken as double, so a huge count is cut to lastLoop before the cast.
        targetLoop = static_cast<int>(std::min<double>(loopsDone, lastLoop));
        targetPosition =
            std::clamp(static_cast<float>(time - targetLoop * double(duration)), 0.0f, duration);
    }

    const int fromLoop = loop_;
    if (targetLoop > fromLoop && PlaysEveryLoop()) {
        Render(fromLoop, duration, false);
        for (int loop = fromLoop + 1; loop < targetLoop && step_ == step && active_; ++loop) {
            Render(loop, 0.0f, true);
            Render(loop, duration, false);
        }
        if (step_ != step || !active_) {
            return;
        }
    }
    Render(targetLoop, targetPosition, targetLoop != fromLoop);
    // Code run by Render may have moved or ended the tween; writing loop_ and position_ then would
    // overwrite the newer state.
    if (step_ != step || !Alive()) {
        return;
    }
    loop_ = targetLoop;
    position_ = targetPosition;

    const bool newlyComplete = reachesEnd && !complete_;
    // Going from loop 0 to the end of 3 loops gives 2 + 1 = 3 step callbacks; moving backwards
    // gives none.
    int stepsCompleted = std::max(0, targetLoop - fromLoop) + (newlyComplete ? 1 : 0);
    complete_ = reachesEnd;
    if (!Fire(onUpdate, step)) {
        return;
    }
    for (; stepsCompleted > 0; --stepsCompleted) {
        if (!Fire(onStepComplete, step)) {
            return;
        }
    }
    if (newlyComplete) {
        if (!Fire(onComplete, step)) {
            return;
        }
        if (!nested_) {
            Finish();
        }
    }
}

void TweenCore::Kill(bool complete) {
    if (!active_) {
        return;
    }
    if (nested_) {
        log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    if (complete && !complete_ && !Infinite()) {
        GoTo(FullDuration());
    }
    // GoTo has already finished the tween if it reached the end undisturbed; this check keeps
    // OnKill from running twice.
    if (active_) {
        Finish();
    }
}

void TweenCore::ApplyFrom(bool) {
    log::Warning("Tween: From() needs a value tween");
}

void TweenCore::Rewind() {
    if (!started_ || watch.Expired()) {
        return;
    }
    // Makes a GoTo still on the call stack stop at its next check. started_ stays set, so a replay
    // keeps the captured start values and skips OnStart.
    ++step_;
    loop_ = 0;
    position_ = 0.0f;
    complete_ = false;
    ShowStart();
}

void TweenCore::ShowStart() {
    Render(0, 0.0f, true);
}

float TweenCore::Progress(int loop, float position) const {
    const float duration = Duration();
    if (duration <= 0.0f) {
        return Reversed(loop) ? 0.0f : 1.0f;
    }
    // A reversed loop runs the ease backwards in time: position 0.5 of 2 is evaluated at 1.5.
    const float local = Reversed(loop) ? duration - position : position;
    return EvaluateEase(ease, customEase, local, duration, overshoot, period);
}

bool TweenCore::Fire(const TweenCallback& callback, std::uint64_t step) {
    if (watch.Expired()) {
        Drop();
        return false;
    }
    if (callback) {
        callback();
    }
    return step_ == step && Alive();
}

void TweenCore::Finish() {
    active_ = false;
    if (onKill && !watch.Expired()) {
        onKill();
    }
}

}  // namespace engine
