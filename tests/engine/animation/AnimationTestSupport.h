/*
 * Supplies the animation tests with in-memory clips, transitions and a graph that records its
 * events, so no asset files are needed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"

namespace engine::animation_test {

inline std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, bool loop,
                                               std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // Read from the clip, because the name parameter has already been moved from.
    clip->id = clip->name;
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

// Reads the clip's name for the reference, so the clip must not be null. The defaults mean no fade
// and normal speed.
inline ClipTransition Transition(const std::shared_ptr<AnimationClip>& clip, float fade = 0.0f,
                                 float speed = 1.0f) {
    return ClipTransition{AssetRef<AnimationClip>(clip->name, clip), fade, speed};
}

// A graph that writes down the events it fires, as "function:text".
class RecordingGraph final : public AnimationGraph {
public:
    // The base is built before the members below, so the callback may be stored here but must not
    // run until construction is complete. An event is recorded before onEvent is called, so that
    // callback already finds it in the list.
    RecordingGraph()
        : AnimationGraph([this](const AnimationEvent& event, const AnimationState&) {
              fired.push_back(event.text.empty() ? event.functionName
                                                 : event.functionName + ":" + event.text);
              if (onEvent) {
                  onEvent(event);
              }
          }) {}

    std::string OwnerName() const override { return "Rig"; }

    // Hands over the list and leaves it empty, so each call reports only what fired since the one
    // before.
    std::vector<std::string> TakeFired() { return std::exchange(fired, {}); }

    std::vector<std::string> fired;
    std::function<void(const AnimationEvent&)> onEvent;
};

}  // namespace engine::animation_test
