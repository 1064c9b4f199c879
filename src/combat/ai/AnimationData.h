#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"

namespace game {

// One named event of a clip, fired once per play.
struct AnimationEventData {
    AnimationEventData(std::string name, float time)
        : eventName(std::move(name)), eventTime(time) {}

    std::string eventName;
    float eventTime = 0.0F;  // seconds from the clip's start
    bool isTriggered = false;
};

// What the event handler reads of one clip, built once from the events stored in the clip.
struct AnimationData {
    explicit AnimationData(const engine::ClipTransition& transition);

    // Clears every event's triggered flag for the next pass.
    void Revaluate();

    engine::ClipTransition clipTransition;
    float length = 0.0F;  // seconds
    bool isLooping = false;
    std::vector<AnimationEventData> events;
};

}  // namespace game
