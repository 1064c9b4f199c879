#include "player/skins/SkinPreview.h"

#include "foundation/utils/AnimancerSequence.h"

namespace game {

void SkinPreview::Describe(engine::Schema<SkinPreview>& s) {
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

}  // namespace game
