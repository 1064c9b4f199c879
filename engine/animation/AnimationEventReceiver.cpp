#include "engine/animation/AnimationEventReceiver.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// A clip plays its events every loop; one warning per clip and handler name is enough.
bool FirstMiss(const AnimationEvent& event, const AnimationClip* clip) {
    static std::set<std::pair<std::string, std::string>> missed;
    return missed.emplace(clip != nullptr ? clip->name : std::string(), event.functionName).second;
}

}  // namespace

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
    if (!handled && FirstMiss(event, clip)) {
        log::Warning("Animation event \"" + event.functionName + "\" of clip \"" +
                     (clip != nullptr ? clip->name : std::string()) + "\" on \"" + object.Name() +
                     "\" has no handler");
    }
}

}  // namespace engine
