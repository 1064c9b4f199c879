/*
 * Copies a clip's length, loop flag and events into a record whose triggered flags can be reset
 * for each pass.
 */
#include "combat/ai/AnimationData.h"

#include "engine/animation/AnimationClip.h"

namespace game {

AnimationData::AnimationData(const engine::ClipTransition& transition)
    : clipTransition(transition) {
    const engine::AnimationClip* clip = transition.clip.Get();
    // Leaves length at 0 and the events empty, so the handler completes such a clip at its next
    // Process.
    if (clip == nullptr) {
        return;
    }
    length = clip->length;
    isLooping = clip->loop;
    for (const engine::AnimationEvent& event : engine::EventsInTimeOrder(*clip)) {
        events.emplace_back(event.text, event.time);
    }
}

void AnimationData::Revaluate() {
    for (AnimationEventData& event : events) {
        event.isTriggered = false;
    }
}

}  // namespace game
