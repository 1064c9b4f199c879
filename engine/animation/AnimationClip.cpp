/*
 * Describes clips and their events to the schema, checks them and puts their events in playing
 * order. ClipProblem is the one rule for a valid clip, and reading a clip applies it too.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationEvent::Describe(Schema<AnimationEvent>& s) {
    s.Field("time", &AnimationEvent::time);
    s.Field("functionName", &AnimationEvent::functionName);
    s.Field("text", &AnimationEvent::text);
}

void AnimationClip::Describe(Schema<AnimationClip>& s) {
    s.Base<NamedAsset>();
    s.Field("id", &AnimationClip::id);
    s.Field("length", &AnimationClip::length);
    s.Field("loop", &AnimationClip::loop);
    s.Field("events", &AnimationClip::events);
    // Checked once the fields are read, since an event's time can only be judged against the
    // length.
    s.AfterRead([](AnimationClip& clip, ReadContext& context) {
        if (const std::string problem = ClipProblem(clip); !problem.empty()) {
            context.Fail(problem);
        }
    });
}

std::string ClipProblem(const AnimationClip& clip) {
    // Spelled only for a problem: every play of a clip asks.
    const auto name = [&clip] {
        return "clip \"" + (clip.name.empty() ? clip.id : clip.name) + "\"";
    };
    if (!std::isfinite(clip.length) || clip.length < 0.0f) {
        return name() + " has length " + std::to_string(clip.length) +
               "; a length must be finite and not negative";
    }
    for (const AnimationEvent& event : clip.events) {
        if (event.functionName.empty()) {
            return name() + " has an event without a function name";
        }
        // NaN passes both comparisons, hence the finite test. With a length of 1, an event at 1 is
        // accepted and one at 1.1 refused.
        if (!std::isfinite(event.time) || event.time < 0.0f || event.time > clip.length) {
            return name() + ": event \"" + event.functionName + "\" at " +
                   std::to_string(event.time) + " s lies outside the clip's " +
                   std::to_string(clip.length) + " s";
        }
    }
    return {};
}

std::vector<AnimationEvent> EventsInTimeOrder(const AnimationClip& clip) {
    // Sorts a copy, so the clip keeps its declared order. Times must not be NaN, which would break
    // the ordering; ClipProblem rejects those.
    std::vector<AnimationEvent> events = clip.events;
    std::stable_sort(
        events.begin(), events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return events;
}

AnimationClip::~AnimationClip() = default;

}  // namespace engine
