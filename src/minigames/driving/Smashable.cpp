/*
 * Keeps a reference to the animator on the same object, filled in Awake and looked up again
 * whenever it is empty.
 */
#include "minigames/driving/Smashable.h"

#include "minigames/driving/SmashableAnimator.h"

namespace game {

SmashableAnimator* Smashable::Animator() {
    if (smashableAnimator_.Get() == nullptr) {
        smashableAnimator_ = GetComponent<SmashableAnimator>();
    }
    return smashableAnimator_.Get();
}

void Smashable::Awake() {
    smashableAnimator_ = GetComponent<SmashableAnimator>();
}

}  // namespace game
