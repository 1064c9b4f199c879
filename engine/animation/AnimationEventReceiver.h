#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

// A component that handles animation events by name ("Hit", "Shoot", ...). Events go to
// every receiver on the animated object, in component order.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // True when the receiver has a handler named event.functionName (and ran it).
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Hands the event to the object's active receivers; an event no receiver handles is logged
// as a warning naming the event, the clip and the object, once per clip and event name.
void DeliverAnimationEvent(GameObject& object, const AnimationEvent& event,
                           const AnimationClip* clip);

}  // namespace engine
