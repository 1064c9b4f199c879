#pragma once

#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"

namespace engine {

// A call a clip makes at a moment of its playback: the handler named `functionName` on the
// playing object receives `text`.
struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start, within [0, length]
    std::string functionName;
    std::string text;

    static void Describe(Schema<AnimationEvent>& s);
};

// A clip as data: headless, it has no curves, only its timing and its events.
struct AnimationClip : NamedAsset {
    ~AnimationClip() override;

    std::string id;
    float length = 0.0f;  // seconds, finite and >= 0
    bool loop = false;
    std::vector<AnimationEvent> events;

    static void Describe(Schema<AnimationClip>& s);
};

// What is wrong with a clip (a negative or non-finite length, an event outside the clip or
// without a name), naming the clip and the event; empty when it can be played.
std::string ClipProblem(const AnimationClip& clip);

// The clip's events ordered by time; events at the same time keep their declared order.
std::vector<AnimationEvent> EventsInTimeOrder(const AnimationClip& clip);

}  // namespace engine
