#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops play backwards
    Incremental,  // each loop continues from where the previous ended (sequences: as Restart)
};

using TweenCallback = std::function<void()>;

// The state and timeline shared by every tween kind. Game code holds Tween / Sequence handles;
// the manager and sequences hold these. A tween's time runs from 0 to Duration() per loop; its
// delay is counted before the first loop (inside a sequence it becomes part of the placement).
class TweenCore {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings, meant to be set before the tween's first step.
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    float overshoot = DefaultEaseOvershoot;
    float period = DefaultEasePeriod;
    bool unscaled = false;
    bool relative = false;
    std::string id;
    const void* target = nullptr;
    LifetimeWatch watch;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    virtual float Duration() const = 0;
    // Length of all loops; infinity for endless loops.
    double FullDuration() const;
    bool Infinite() const { return loops < 0; }
    // A tween whose target died is treated as ended and never calls back again.
    bool Alive() const { return active_ && !watch.Expired(); }
    bool Active() const { return active_; }
    bool Paused() const { return paused_; }
    bool Started() const { return started_; }
    bool Complete() const { return complete_; }
    bool Nested() const { return nested_; }
    int CompletedLoops() const { return complete_ ? std::max(1, loops) : loop_; }
    // Time played since the delay ended, loops included.
    double Elapsed() const;
    // Time within the current loop.
    float Position() const { return position_; }

    // Advances a top-level tween: delay first, then its timeline.
    void Step(float dt);
    // Moves to a time (loops included, delay excluded), playing callbacks on the way forward.
    void GoTo(double time);
    // Ends the tween: with `complete` it first jumps to its end (endless tweens just stop).
    void Kill(bool complete);
    // Stops without any callback (target destroyed, manager cleared).
    void Drop() { active_ = false; }
    void SetPaused(bool paused) { paused_ = paused; }
    // Turns a to-tween into a from-tween: the current value becomes the end, the given one the
    // start, applied at once. Kinds without a value ignore it.
    virtual void ApplyFrom(bool fromIsRelative);

    // Sequence use: the tween now lives inside one and is driven by it.
    void MarkNested() { nested_ = true; }
    // Back to time 0 of loop 0, showing the start value; callbacks do not run.
    void Rewind();

protected:
    TweenCore() = default;

    // Captures start values; runs once, when the tween first plays.
    virtual void Startup() {}
    // Shows the tween at `position` within loop `loop`. `fresh` marks a jump into a new loop
    // (or backwards), as opposed to continuous play within the current one.
    virtual void Render(int loop, float position, bool fresh) = 0;
    // Shows time 0 after a rewind.
    virtual void ShowStart();
    // Sequences must play every loop they pass through so their callbacks run.
    virtual bool PlaysEveryLoop() const { return false; }
    // Eased progress within a loop (yoyo already applied); 1 at the end of a zero-length loop.
    float Progress(int loop, float position) const;
    bool Reversed(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    // Runs a callback; false when the tween was killed, moved or its target died meanwhile.
    bool Fire(const TweenCallback& callback, std::uint64_t step);
    std::uint64_t CurrentStep() const { return step_; }

private:
    void Finish();

    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool delayDone_ = false;
    bool complete_ = false;
    bool nested_ = false;
    double elapsedDelay_ = 0.0;
    int loop_ = 0;
    float position_ = 0.0f;
    std::uint64_t step_ = 0;
};

}  // namespace engine
