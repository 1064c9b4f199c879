/*
 * Compares a clip event's function name with fixed strings, raises the matching game event and
 * returns whether the name was one it knows.
 */
#include "player/behaviour/AnimationEvents.h"

namespace game {

bool AnimationEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "Event") {
        OnEvent.Raise(event.text);
    } else if (name == "OnHitEvent") {
        OnHit.Raise();
    } else if (name == "OnFootstepEvent") {
        OnFootstep.Raise();
    } else {
        // Clip markers that carry no game meaning.
        return name == "CustomEvent" || name == "PlayerFootstepSoundEvent";
    }
    return true;
}

}  // namespace game
