#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Owns every running tween and steps them once per frame. A tween created during a step (in a
// callback) first moves on the next step. Tweens on a destroyed target stop silently; a
// callback that throws is logged and ends its tween.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the frame loop steps and the tween shortcuts create on.
    static TweenManager& Current();
    // nullptr restores the process default; returns the previous one.
    static TweenManager* SetCurrent(TweenManager* manager);

    // Negative deltas count as 0.
    void Update(float scaledDt, float unscaledDt);

    // A value tween through a getter and setter, from the value the getter gives when the tween
    // starts (after its delay) to `end`.
    template <typename T>
    Tween To(std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
        return Add(std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter),
                                                       std::move(end), duration));
    }
    Sequence CreateSequence();
    // Calls `callback` once `seconds` have passed.
    Tween DelayedCall(float seconds, TweenCallback callback, bool unscaled = false);
    // Calls `callback` every `interval` seconds, `repeats` times (-1: until killed).
    Tween RepeatingTimer(float interval, TweenCallback callback, int repeats = -1,
                         bool unscaled = false);
    // Takes over a tween built on the core (the shortcuts and engine kinds use this).
    Tween Add(std::shared_ptr<TweenCore> tween);

    // Each returns how many tweens it ended. Only tweens not inside a sequence are matched.
    int KillTarget(const void* target, bool complete = false);
    int CompleteTarget(const void* target);
    int KillId(std::string_view id, bool complete = false);
    // Scene change: ends everything (OnKill still runs for targets that are alive).
    void KillAll(bool complete = false);

    bool IsTweening(const void* target) const;
    bool IsTweeningId(std::string_view id) const;
    int ActiveCount() const;
    std::vector<Tween> ActiveTweens() const;

    // Shakes draw their directions from here, so a seed replays them exactly.
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }
    // Uniform in [0, 1).
    float NextRandom01();

private:
    template <typename Match>
    int EndMatching(Match match, bool complete, bool completeOnly);
    void RemoveEnded();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    int updating_ = 0;
    std::mt19937 random_;
};

}  // namespace engine
