/*
 * Keeps a timeline of child tweens and callbacks and drives them from one playhead. Edits only add
 * or shift items and are refused once playback has started; Startup() then sorts the items, and
 * each Render() turns a loop position into an eased time and walks the items from the old playhead
 * to it, forward or backward. A callback or child may move or end the sequence during that walk,
 * so both walks compare step numbers and stop early.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool SequenceCore::CanEdit(std::string_view what) const {
    if (Started() || !Active()) {
        log::Error(std::string("Sequence: ") + std::string(what) +
                   " refused, the sequence already started or ended");
        return false;
    }
    return true;
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanEdit("adding a tween")) {
        return;
    }
    if (!tween || tween.get() == this || !tween->Active() || tween->Started() || tween->Nested()) {
        log::Error("Sequence: only a fresh, unnested tween can be added");
        return;
    }
    if (tween->Infinite()) {
        log::Warning("Sequence: a nested tween cannot loop for ever; it plays one loop");
        tween->loops = 1;
    }
    at = std::max(0.0f, at);
    tween->MarkNested();
    Item item;
    // A child's delay becomes part of its place and is cleared, so it counts once: added at 2 with
    // a delay of 0.5 it starts at 2.5, while lastStart_ becomes 2 and a following Join() lines up
    // with 2.
    item.start = at + std::max(0.0f, tween->delay);
    tween->delay = 0.0f;
    item.tween = tween;
    duration_ = std::max(duration_, item.End());
    lastStart_ = at;
    items_.push_back(std::move(item));
}

void SequenceCore::AppendInterval(float seconds) {
    if (CanEdit("an interval")) {
        duration_ += std::max(0.0f, seconds);
    }
}

void SequenceCore::PrependInterval(float seconds) {
    if (!CanEdit("an interval") || seconds <= 0.0f) {
        return;
    }
    for (Item& item : items_) {
        item.start += seconds;
    }
    duration_ += seconds;
    lastStart_ += seconds;
}

void SequenceCore::InsertCallback(float at, TweenCallback callback) {
    if (!CanEdit("a callback")) {
        return;
    }
    Item item;
    item.start = std::max(0.0f, at);
    item.callback = std::move(callback);
    duration_ = std::max(duration_, item.start);
    items_.push_back(std::move(item));
}

void SequenceCore::Startup() {
    // Both walks rely on the items being in time order; the stable sort keeps items with equal
    // starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void SequenceCore::Render(int loop, float position, bool fresh) {
    const std::uint64_t step = CurrentStep();
    float time = 0.0f;
    if (duration_ > 0.0f) {
        const float local = Reversed(loop) ? duration_ - position : position;
        time = EvaluateEase(ease, customEase, local, duration_, overshoot, period) * duration_;
    }
    // Forward() leaves out callbacks lying exactly on the old playhead, since the last step ran
    // them. At the very start nothing has run yet, so callbacks at 0 are let in for this one
    // render.
    bool includeFrom = atStart_;
    atStart_ = false;
    if (fresh && loopType != LoopType::Yoyo) {
        RewindItems();
        includeFrom = true;
    }
    const bool done = time >= playhead_ ? Forward(playhead_, time, includeFrom, step)
                                        : Backward(playhead_, time, step);
    if (done) {
        playhead_ = time;
    }
}

void SequenceCore::ShowStart() {
    RewindItems();
    atStart_ = true;
}

bool SequenceCore::Forward(float from, float to, bool includeFrom, std::uint64_t step) {
    for (Item& item : items_) {
        if (!item.tween) {
            const bool passed = item.start > from || (includeFrom && item.start == from);
            if (passed && item.start <= to) {
                // Set before the callback runs, so a jump made from inside it starts at this
                // item's time.
                playhead_ = item.start;
                if (!Fire(item.callback, step)) {
                    return false;
                }
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        if (!tween.Alive() || to < item.start || (tween.Started() && tween.Complete())) {
            continue;
        }
        // A child at 1 lasting 2 gets GoTo(2) when the playhead jumps to 5, so it lands on its
        // end.
        tween.GoTo(std::min<double>(to - item.start, tween.FullDuration()));
        if (CurrentStep() != step || !Alive()) {
            return false;
        }
    }
    return true;
}

bool SequenceCore::Backward(float from, float to, std::uint64_t step) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (!item.tween) {
            // The range takes in `to` but not `from`, the mirror of Forward(), so turning round on
            // a callback's time does not run it twice.
            if (item.start >= to && item.start < from) {
                playhead_ = item.start;
                if (!Fire(item.callback, step)) {
                    return false;
                }
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        if (!tween.Alive() || !tween.Started() || from < item.start || to >= item.End()) {
            continue;
        }
        tween.GoTo(std::max(0.0f, to - item.start));
        if (CurrentStep() != step || !Alive()) {
            return false;
        }
    }
    return true;
}

void SequenceCore::RewindItems() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->tween->Alive()) {
            it->tween->Rewind();
        }
    }
    playhead_ = 0.0f;
}

}  // namespace engine
