#include "foundation/utils/AnimationExtensions.h"

#include "engine/animation/AnimationState.h"

namespace game::Extensions {

engine::AnimationState& OnComplete(engine::AnimationState& state,
                                   std::function<void()> onComplete) {
    // The player outlives its states and runs a copy of the end call, so clearing it inside
    // the call is safe. Cleared first: a callback that plays the state again, or asks for its
    // end once more, keeps what it set.
    engine::AnimationState* ended = &state;
    state.SetEndEvent([ended, onComplete = std::move(onComplete)] {
        ended->Events().clear();
        ended->SetEndEvent(nullptr);
        if (onComplete) {
            onComplete();
        }
    });
    return state;
}

}  // namespace game::Extensions
