/*
 * Plays a skin model's clips and hides its background when the model's animation events ask for
 * it. OnAnimationEvent is the entry for those events and picks the method by name; an unassigned
 * reference makes that method do nothing.
 */
#include "player/skins/SkinPreview.h"

#include "foundation/utils/AnimancerSequence.h"

namespace game {

void SkinPreview::Describe(engine::Schema<SkinPreview>& s) {
    s.Implements<engine::IAnimationEventReceiver>();
    s.Field("background", &SkinPreview::background);
    s.Field("animancerSequence", &SkinPreview::animancerSequence);
    s.Field("idleClip", &SkinPreview::idleClip);
}

void SkinPreview::PlayIdle() {
    if (AnimancerSequence* sequence = animancerSequence.Get()) {
        sequence->Play({idleClip});
    }
}

void SkinPreview::PlaySequence() {
    if (AnimancerSequence* sequence = animancerSequence.Get()) {
        sequence->Play();
    }
}

void SkinPreview::DisableBackground() {
    if (engine::GameObject* shown = background.Get()) {
        shown->SetActive(false);
    }
}

// True means the name was known, even if the reference behind it is unassigned; an unknown name
// gives false and changes nothing.
bool SkinPreview::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "PlayIdle") {
        PlayIdle();
    } else if (event.functionName == "PlaySequence") {
        PlaySequence();
    } else if (event.functionName == "DisableBackground") {
        DisableBackground();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
