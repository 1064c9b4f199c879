#include "engine/animation/AnimationEventReceiver.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void DeliverAnimationEvent(GameObject& object, const AnimationEvent& event,
                           const AnimationClip* clip) {
    if (object.Destroyed()) {
        return;  // destroyed by an earlier handler of the same advance
    }
    bool handled = false;
    for (IAnimationEventReceiver* receiver : object.GetComponents<IAnimationEventReceiver>()) {
        const auto* component = dynamic_cast<const Component*>(receiver);
        if (component != nullptr && !component->IsActiveAndEnabled()) {
            continue;
        }
        handled = receiver->OnAnimationEvent(event) || handled;
        if (object.Destroyed()) {
            return;
        }
    }
    if (!handled) {
        log::Warning("Animation event \"" + event.functionName + "\" of clip \"" +
                     (clip != nullptr ? clip->name : std::string()) + "\" on \"" + object.Name() +
                     "\" has no handler");
    }
}

}  // namespace engine
