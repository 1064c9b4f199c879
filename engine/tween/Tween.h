#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class AnimationCurve;
class Object;

// Options and control shared by Tween and Sequence handles. A handle is weak: once its tween
// has ended (completed, killed, or its target destroyed) every read says inactive and every call
// does nothing. Options are meant for the frame the tween is created in, before its first step.
template <typename Self>
class TweenOptions {
public:
    Self& SetDelay(float seconds);
    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = DefaultEasePeriod);
    Self& SetEase(EaseFunction custom);
    Self& SetEase(const AnimationCurve& curve);
    // true: runs on unscaled time, ignoring the time scale.
    Self& SetUpdate(bool unscaled);
    // -1 loops for ever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start value.
    Self& SetRelative(bool relative = true);
    // The given value becomes the start (now), the current value the end.
    Self& From(bool fromIsRelative = false);
    Self& SetId(std::string id);
    // The key kill-by-target uses; with a watch the tween also stops silently when it expires.
    Self& SetTarget(const void* key, LifetimeWatch watch = {});
    // An engine object as target: its address is the key and its lifetime the watch.
    Self& SetTarget(const Object& object);
    // Stops silently when the watch expires, without naming a target.
    Self& SetLink(LifetimeWatch watch);

    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // With `complete` the tween first jumps to its end and calls OnComplete (an endless tween
    // just stops). OnKill follows either way.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Jumps to a time (loops included, delay skipped); pauses there unless andPlay.
    void Goto(float seconds, bool andPlay = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    // Read-backs; zero or empty for an ended tween.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    engine::Ease GetEase() const;
    bool IsUnscaled() const;
    std::string Id() const;
    const void* Target() const;

    // The tween itself, for engine kinds built on the core; empty once it ended.
    std::shared_ptr<TweenCore> Core() const;

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}
    // Applies an option to a live tween; a dead handle ignores it.
    template <typename F>
    Self& With(F&& apply) {
        if (auto core = core_.lock()) {
            apply(*core);
        }
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<TweenCore> core_;
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
};

extern template class TweenOptions<Tween>;

}  // namespace engine
