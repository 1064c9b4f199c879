/*
 * Awake picks the entry with the longest clip, and Play starts every usable entry but ties
 * completion to that one alone. Both the primary click and Complete() run Play. The click
 * subscription follows the enabled state, and the choice of the longest entry is not made again
 * after Awake.
 */
#include "ui/popups/ModularPopupPlayAnimations.h"

#include <cstddef>

#include "engine/animation/AnimationState.h"
#include "ui/core/Button.h"

namespace game {

void PopupAnimationTuple::Describe(engine::Schema<PopupAnimationTuple>& s) {
    s.Field("animancer", &PopupAnimationTuple::animancer);
    s.Field("clip", &PopupAnimationTuple::clip);
}

void ModularPopupPlayAnimations::Describe(engine::Schema<ModularPopupPlayAnimations>& s) {
    s.Field("animationTuples", &ModularPopupPlayAnimations::animationTuples);
}

void ModularPopupPlayAnimations::Awake() {
    primaryButton_ = PrimaryButton("ModularPopupPlayAnimations");
    float best = 0.0F;
    for (std::size_t i = 0; i < animationTuples.size(); ++i) {
        const engine::AnimationClip* clip = animationTuples[i].clip.clip.Get();
        const float length = clip != nullptr ? clip->length : 0.0F;
        // The comparison is >= so that the later of equal clips wins: lengths 1.0, 2.5 and 2.5 set
        // longest_ to 0, then 1, then 2. A missing clip counts as length 0, and an empty list
        // leaves longest_ at -1.
        if (animationTuples.size() == 1 || length >= best) {
            best = length;
            longest_ = static_cast<int>(i);
        }
    }
}

void ModularPopupPlayAnimations::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { Play(); });
    }
}

void ModularPopupPlayAnimations::OnDisable() {
    click_.Reset();
}

void ModularPopupPlayAnimations::Play() {
    for (std::size_t i = 0; i < animationTuples.size(); ++i) {
        engine::AnimationPlayer* player = animationTuples[i].animancer.Get();
        if (player == nullptr || animationTuples[i].clip.clip.Get() == nullptr) {
            continue;
        }
        engine::AnimationState* state = player->Play(animationTuples[i].clip);
        // Only the longest entry gets an end event, so one run does not raise onComplete_ once per
        // clip.
        if (state != nullptr && static_cast<int>(i) == longest_) {
            // The animation can end after this handler is destroyed, so the event holds a Ref and
            // checks it before raising.
            state->SetEndEvent([self = engine::Ref<ModularPopupPlayAnimations>(this)] {
                if (ModularPopupPlayAnimations* handler = self.Get()) {
                    handler->onComplete_.Raise();
                }
            });
        }
    }
}

}  // namespace game
