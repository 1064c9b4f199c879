/*
 * Implements the options, controls and queries shared by tween and sequence handles. A handle
 * holds only a weak pointer, so each call first has to reach the core: setters pass a lambda to
 * With(), controls act only on a live core, and most queries answer for as long as the core
 * exists, even after it has ended, falling back to a neutral value when it is gone. The bodies are
 * templates compiled here for the two handle types.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {

template <typename Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    // Written so that NaN, like a negative delay, becomes 0.
    return With([&](TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(engine::Ease ease) {
    return With([&](TweenCore& c) { c.ease = ease; });
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(engine::Ease ease, float overshootOrAmplitude, float period) {
    return With([&](TweenCore& c) {
        c.ease = ease;
        c.overshoot = overshootOrAmplitude;
        c.period = period;
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(EaseFunction custom) {
    return With([&](TweenCore& c) {
        // The custom marker and the function go together. A later SetEase() with a named ease
        // changes only the marker and leaves the old function stored.
        c.ease = engine::Ease::INTERNAL_Custom;
        c.customEase = std::move(custom);
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(const AnimationCurve& curve) {
    return With([&](TweenCore& c) {
        c.ease = engine::Ease::INTERNAL_Custom;
        c.customEase = EaseFromCurve(curve);
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetUpdate(bool unscaled) {
    return With([&](TweenCore& c) { c.unscaled = unscaled; });
}

template <typename Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    return With([&](TweenCore& c) {
        // Any negative count is stored as -1, so -5 and -1 mean the same; 0 is kept as given.
        c.loops = loops < 0 ? -1 : loops;
        c.loopType = type;
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetRelative(bool relative) {
    return With([&](TweenCore& c) { c.relative = relative; });
}

template <typename Self>
Self& TweenOptions<Self>::From(bool fromIsRelative) {
    return With([&](TweenCore& c) { c.ApplyFrom(fromIsRelative); });
}

template <typename Self>
Self& TweenOptions<Self>::SetId(std::string id) {
    return With([&](TweenCore& c) { c.id = std::move(id); });
}

template <typename Self>
Self& TweenOptions<Self>::SetTarget(const void* key, LifetimeWatch watch) {
    return With([&](TweenCore& c) {
        c.target = key;
        // The watch is replaced along with the key, so this undoes an earlier SetLink(); SetLink()
        // in turn changes only the watch and keeps the key.
        c.watch = watch;
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetTarget(const Object& object) {
    return With([&](TweenCore& c) {
        c.target = &object;
        c.watch = object.Watch();
    });
}

template <typename Self>
Self& TweenOptions<Self>::SetLink(LifetimeWatch watch) {
    return With([&](TweenCore& c) { c.watch = watch; });
}

template <typename Self>
Self& TweenOptions<Self>::OnStart(TweenCallback callback) {
    // There is one slot per event, so a second callback replaces the first one.
    return With([&](TweenCore& c) { c.onStart = std::move(callback); });
}

template <typename Self>
Self& TweenOptions<Self>::OnUpdate(TweenCallback callback) {
    return With([&](TweenCore& c) { c.onUpdate = std::move(callback); });
}

template <typename Self>
Self& TweenOptions<Self>::OnStepComplete(TweenCallback callback) {
    return With([&](TweenCore& c) { c.onStepComplete = std::move(callback); });
}

template <typename Self>
Self& TweenOptions<Self>::OnComplete(TweenCallback callback) {
    return With([&](TweenCore& c) { c.onComplete = std::move(callback); });
}

template <typename Self>
Self& TweenOptions<Self>::OnKill(TweenCallback callback) {
    return With([&](TweenCore& c) { c.onKill = std::move(callback); });
}

template <typename Self>
void TweenOptions<Self>::Kill(bool complete) {
    // The locked pointer also keeps the core in memory while Kill() runs, even if a callback drops
    // the last other owner.
    if (auto core = core_.lock(); core && core->Alive()) {
        core->Kill(complete);
    }
}

template <typename Self>
void TweenOptions<Self>::Complete() {
    // An endless tween has no final state to jump to, so the call is ignored; otherwise this is
    // the same as Kill(true).
    if (auto core = core_.lock(); core && core->Alive() && !core->Infinite()) {
        core->Kill(true);
    }
}

template <typename Self>
void TweenOptions<Self>::Pause() {
    if (auto core = core_.lock(); core && core->Alive()) {
        core->SetPaused(true);
    }
}

template <typename Self>
void TweenOptions<Self>::Play() {
    if (auto core = core_.lock(); core && core->Alive()) {
        core->SetPaused(false);
    }
}

template <typename Self>
void TweenOptions<Self>::Goto(float seconds, bool andPlay) {
    auto core = core_.lock();
    if (!core || !core->Alive()) {
        return;
    }
    if (core->Nested()) {
        log::Warning("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    // The pause state is set before the jump, so a callback run during GoTo() can still change it
    // and have the last word.
    core->SetPaused(!andPlay);
    core->GoTo(seconds);
}

template <typename Self>
bool TweenOptions<Self>::IsActive() const {
    const auto core = core_.lock();
    return core && core->Alive();
}

template <typename Self>
bool TweenOptions<Self>::IsPlaying() const {
    const auto core = core_.lock();
    // A tween waiting out its delay counts as playing, because only pause, completion and end are
    // tested.
    return core && core->Alive() && !core->Paused() && !core->Complete();
}

template <typename Self>
bool TweenOptions<Self>::IsComplete() const {
    const auto core = core_.lock();
    return core && core->Complete();
}

template <typename Self>
float TweenOptions<Self>::Duration(bool includeLoops) const {
    const auto core = core_.lock();
    if (!core) {
        return 0.0f;
    }
    return includeLoops ? static_cast<float>(core->FullDuration()) : core->Duration();
}

template <typename Self>
float TweenOptions<Self>::Elapsed(bool includeLoops) const {
    const auto core = core_.lock();
    if (!core) {
        return 0.0f;
    }
    return includeLoops ? static_cast<float>(core->Elapsed()) : core->Position();
}

template <typename Self>
int TweenOptions<Self>::CompletedLoops() const {
    const auto core = core_.lock();
    return core ? core->CompletedLoops() : 0;
}

template <typename Self>
int TweenOptions<Self>::Loops() const {
    const auto core = core_.lock();
    // -1 here means endless, while 0 can also mean that the core is gone.
    return core ? core->loops : 0;
}

template <typename Self>
float TweenOptions<Self>::Delay() const {
    const auto core = core_.lock();
    return core ? core->delay : 0.0f;
}

template <typename Self>
engine::Ease TweenOptions<Self>::GetEase() const {
    const auto core = core_.lock();
    return core ? core->ease : engine::Ease::Unset;
}

template <typename Self>
bool TweenOptions<Self>::IsUnscaled() const {
    const auto core = core_.lock();
    return core && core->unscaled;
}

template <typename Self>
std::string TweenOptions<Self>::Id() const {
    const auto core = core_.lock();
    return core ? core->id : std::string();
}

template <typename Self>
const void* TweenOptions<Self>::Target() const {
    const auto core = core_.lock();
    // A bare key that does not keep the object alive, so it is fit for comparing and not for
    // dereferencing.
    return core ? core->target : nullptr;
}

template <typename Self>
std::shared_ptr<TweenCore> TweenOptions<Self>::Core() const {
    auto core = core_.lock();
    // Stricter than the queries above: an ended tween gives null, which SequenceCore::Insert()
    // then refuses.
    return core && core->Alive() ? core : nullptr;
}

// Only these two types get compiled bodies; another handle type needs its own line here, or its
// calls fail to link.
template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

}  // namespace engine
