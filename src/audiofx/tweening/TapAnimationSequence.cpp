#include "audiofx/tweening/TapAnimationSequence.h"

#include "engine/core/Log.h"

namespace game {

void TapAnimationSequence::StartAction() {
    if (started_) {
        engine::log::Warning("Tap animation sequence is already started");
        return;
    }
    started_ = true;
}

void TapAnimationSequence::AutoComplete() {
    if (started_ && !completed_) {
        return;  // running: the player finishes it
    }
    completed_ = true;
    onEndAnimationsCompleted_.Raise();
}

}  // namespace game
