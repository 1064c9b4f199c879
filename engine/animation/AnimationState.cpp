/*
 * Keeps a state's clock and turns forward moves into pending event and end calls. BeginPlay arms
 * the state, Advance moves its time and appends what the move crossed to the caller's list, and
 * Stop resets it. No handler runs from here. beforeStart_ ties these steps together: a play from
 * the start sets it, and the next real move, a written time or a stop clears it.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/animation/EventTiming.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Indices of the events by time, equal times in list order. A play hands them over in time
// order already, so the sort is for lists changed by hand.
std::vector<std::size_t> TimeOrder(const std::vector<AnimationEvent>& events) {
    const auto earlier = [&events](std::size_t a, std::size_t b) {
        return events[a].time < events[b].time;
    };
    std::vector<std::size_t> order(events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!std::is_sorted(order.begin(), order.end(), earlier)) {
        std::stable_sort(order.begin(), order.end(), earlier);
    }
    return order;
}

}  // namespace

std::string AnimationState::Describe() const {
    const AnimationClip* clip = Clip();
    return clip == nullptr ? std::string("an animation state")
                           : "the state of clip \"" + clip->name + "\"";
}

void AnimationState::SetNormalizedTime(float normalizedTime) {
    if (!std::isfinite(normalizedTime)) {
        log::Error("A normalised time of " + std::to_string(normalizedTime) + " for " + Describe() +
                   " is refused");
        return;
    }
    normalizedTime_ = normalizedTime;
    beforeStart_ = false;
}

void AnimationState::SetTime(float seconds) {
    const float length = Length();
    if (!std::isfinite(seconds)) {
        log::Error("A time of " + std::to_string(seconds) + " s for " + Describe() + " is refused");
        return;
    }
    // Without a length there are just two positions: a positive time maps to the end, 1, and the
    // rest to 0.
    SetNormalizedTime(length > 0.0f ? seconds / length : (seconds > 0.0f ? 1.0f : 0.0f));
}

void AnimationState::SetSpeed(float speed) {
    if (!std::isfinite(speed)) {
        log::Error("A speed of " + std::to_string(speed) + " for " + Describe() + " is refused");
        return;
    }
    speed_ = speed;
}

void AnimationState::BeginPlay(std::vector<AnimationEvent> events, float speed, bool fromStart) {
    events_ = std::move(events);
    onEnd_ = nullptr;
    speed_ = speed;
    // Pending calls carry the count they were found at, so those of an earlier play can be told
    // from this one's.
    ++plays_;
    playing_ = true;
    if (fromStart) {
        normalizedTime_ = 0.0;
        beforeStart_ = true;
    }
}

void AnimationState::Stop() {
    playing_ = false;
    weight_ = 0.0f;
    normalizedTime_ = 0.0;
    beforeStart_ = false;
}

void AnimationState::Advance(float deltaTime, bool fireEvents,
                             std::vector<PendingAnimationCall>& calls) {
    const double step = static_cast<double>(deltaTime) * speed_;
    // Returning before beforeStart_ is cleared keeps an event at 0 waiting until time really
    // moves, as after a play at speed 0.
    if (step == 0.0) {
        return;
    }
    const double length = Length();
    const bool looping = IsLooping() && length > 0.0;
    const double from = normalizedTime_;
    double to = length > 0.0 ? from + step / length : (step > 0.0 ? 1.0 : from);
    if (!looping) {
        // Stops at the ends without pulling back a time written beyond them: a step from 0.9 to
        // 1.2 stops at 1, while one from 1.5 stays at 1.5. Backwards, 0 is the limit in the same
        // way.
        to = step > 0.0 ? std::min(to, std::max(from, 1.0)) : std::max(to, std::min(from, 0.0));
    }
    normalizedTime_ = to;
    const EventWindow window{from, to, beforeStart_, looping};
    beforeStart_ = false;
    // Time has already moved here, so events passed while not firing are not made up for later.
    if (!fireEvents || step < 0.0) {
        return;
    }
    if (!events_.empty()) {
        const std::vector<std::size_t> order = TimeOrder(events_);
        std::vector<double> times;
        times.reserve(order.size());
        for (std::size_t index : order) {
            times.push_back(length > 0.0 ? events_[index].time / length : 0.0);
        }
        for (std::size_t crossed : CrossedEvents(times, window)) {
            // The crossed index counts in time order; order maps it back to the list. The event is
            // copied, so a handler may change events_ before this call is delivered.
            calls.push_back({this, plays_, false, events_[order[crossed]]});
        }
    }
    if (onEnd_ && CrossesEnd(window)) {
        calls.push_back({this, plays_, true, {}});
    }
}

}  // namespace engine
