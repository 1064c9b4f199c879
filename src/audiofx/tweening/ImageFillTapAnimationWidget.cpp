#include "audiofx/tweening/ImageFillTapAnimationWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "ui/core/Dialog.h"

namespace game {

void ImageFillTapAnimationWidget::Describe(engine::Schema<ImageFillTapAnimationWidget>& s) {
    s.Base<BaseTapAnimationWidget>();
    s.Field("progressImage", &ImageFillTapAnimationWidget::progressImage);
    s.Field("animationPlayer", &ImageFillTapAnimationWidget::animationPlayer);
    s.Field("visualOpen", &ImageFillTapAnimationWidget::visualOpen);
    s.Field("visualTap", &ImageFillTapAnimationWidget::visualTap);
    s.Field("visualUnlock", &ImageFillTapAnimationWidget::visualUnlock);
}

bool ImageFillTapAnimationWidget::Play(const engine::ClipTransition& transition) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr || transition.clip.Get() == nullptr) {
        return false;
    }
    if (engine::AnimationState* state = player->Play(transition)) {
        state->SetNormalizedTime(0.0f);
    }
    return true;
}

void ImageFillTapAnimationWidget::Setup() {
    unlocking_ = false;
    if (engine::Image* image = progressImage.Get()) {
        image->SetFillAmount(0.0f);
    }
    Play(visualOpen);
}

void ImageFillTapAnimationWidget::Update() {
    BaseTapAnimationWidget::Update();
    if (TapService() != nullptr && TapService()->IsEnabled()) {
        if (engine::Image* image = progressImage.Get()) {
            image->SetFillAmount(CurrentProgress());
        }
    }
}

void ImageFillTapAnimationWidget::ProcessTap() {
    Play(visualTap);
    BaseTapAnimationWidget::ProcessTap();
}

void ImageFillTapAnimationWidget::EndTapAnimation() {
    if (engine::Image* image = progressImage.Get()) {
        image->SetFillAmount(1.0f);
    }
    BaseTapAnimationWidget::EndTapAnimation();
    if (unlocking_ || !Play(visualUnlock)) {
        return;
    }
    unlocking_ = true;
    engine::Ref<Dialog> owner = OwnerDialog();
    if (engine::AnimationState* state = animationPlayer->GetState(visualUnlock)) {
        state->SetEndEvent([owner] {
            if (Dialog* dialog = owner.Get()) {
                dialog->Close();
            }
        });
    }
}

}  // namespace game
