/*
 * Keeps the running tweens in one list, steps them from Update and ends them by target, by id or
 * all together. Callbacks may create or kill tweens during a walk, so walks that run callbacks go
 * by index up to a count taken beforehand, and updating_ holds back erasing until the outermost
 * walk is done. Ended tweens, and tweens taken into a sequence, can therefore linger in the list,
 * and the queries filter out both.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

TweenManager* current = nullptr;

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    for (const auto& tween : tweens_) {
        // A core may outlive the list through a shared pointer held elsewhere; dropping it makes
        // its handles read inactive without running OnKill.
        tween->Drop();
    }
    if (current == this) {
        current = nullptr;
    }
}

TweenManager& TweenManager::Current() {
    static TweenManager processDefault;
    return current ? *current : processDefault;
}

TweenManager* TweenManager::SetCurrent(TweenManager* manager) {
    TweenManager* previous = current;
    current = manager;
    return previous;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_ > 0) {
        log::Warning("TweenManager: Update called from inside a tween callback; ignored");
        return;
    }
    ++updating_;
    scaledDt = std::max(0.0f, scaledDt);
    unscaledDt = std::max(0.0f, unscaledDt);
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];  // the list may grow meanwhile
        if (!tween->Active() || tween->Nested()) {
            continue;
        }
        try {
            tween->Step(tween->unscaled ? unscaledDt : scaledDt);
        } catch (const std::exception& error) {
            log::Error(std::string("Tween callback failed, tween stopped: ") + error.what());
            // Drop rather than Kill, so OnKill does not run; the loop goes on with the next tween.
            tween->Drop();
        }
    }
    --updating_;
    RemoveEnded();
}

Sequence TweenManager::CreateSequence() {
    return Sequence(Add(std::make_shared<SequenceCore>()).Core());
}

Tween TweenManager::DelayedCall(float seconds, TweenCallback callback, bool unscaled) {
    Sequence timer = CreateSequence();
    timer.AppendInterval(seconds).SetUpdate(unscaled).OnComplete(std::move(callback));
    return timer;
}

Tween TweenManager::RepeatingTimer(float interval, TweenCallback callback, int repeats,
                                   bool unscaled) {
    Sequence timer = CreateSequence();
    // Each loop is one interval and OnStepComplete runs once per loop passed, so with an interval
    // of 0.1 a frame of 0.35 makes three calls.
    timer.AppendInterval(interval).SetLoops(repeats).SetUpdate(unscaled).OnStepComplete(
        std::move(callback));
    return timer;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    // Made before the move below empties `tween`. The handle is weak, so it does not keep the
    // tween alive; the list does.
    Tween handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

template <typename Match>
int TweenManager::EndMatching(Match match, bool complete, bool completeOnly) {
    ++updating_;
    int ended = 0;
    // Tweens added by callbacks during the kill lie beyond this count and survive, even in
    // KillAll.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TweenCore& candidate = *tweens_[i];
        // The match first: it rules out nearly every tween of a targeted kill.
        if (!match(candidate) || !candidate.Alive() || candidate.Nested()) {
            continue;
        }
        // Kill(true) would merely stop an endless tween, so CompleteTarget leaves it running.
        if (completeOnly && candidate.Infinite()) {
            continue;
        }
        // Held only for the kill: its callbacks may add tweens and move the list.
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        tween->Kill(complete);
        ++ended;
    }
    --updating_;
    RemoveEnded();
    return ended;
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is the default target, so matching it would end every tween that was given none.
    if (!target) {
        return 0;
    }
    return EndMatching([target](const TweenCore& t) { return t.target == target; }, complete,
                       false);
}

int TweenManager::CompleteTarget(const void* target) {
    if (!target) {
        return 0;
    }
    return EndMatching([target](const TweenCore& t) { return t.target == target; }, true, true);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return EndMatching([id](const TweenCore& t) { return t.id == id; }, complete, false);
}

void TweenManager::KillAll(bool complete) {
    EndMatching([](const TweenCore&) { return true; }, complete, false);
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [target](const auto& t) {
               return t->Alive() && !t->Nested() && t->target == target;
           });
}

bool TweenManager::IsTweeningId(std::string_view id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->Alive() && !t->Nested() && t->id == id; });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->Alive() && !t->Nested(); }));
}

std::vector<Tween> TweenManager::ActiveTweens() const {
    std::vector<Tween> result;
    for (const auto& tween : tweens_) {
        if (tween->Alive() && !tween->Nested()) {
            result.emplace_back(tween);
        }
    }
    return result;
}

float TweenManager::NextRandom01() {
    // Keeps the top 24 of 32 bits, which a float holds exactly, and scales by 2^-24; the largest
    // result is 1 - 2^-24, so rounding cannot produce 1.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

void TweenManager::RemoveEnded() {
    // A KillTarget inside a step callback takes updating_ from 1 to 2 and back, so nothing is
    // erased here until Update has brought it to 0.
    if (updating_ > 0) {
        return;
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->Alive() || t->Nested(); });
}

}  // namespace engine
