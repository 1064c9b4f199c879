/*
 * Shows tap progress as an image's fill and plays clips for opening, tapping and finishing. The
 * base class reads the service and detects taps, and the overrides add the visuals around it.
 * Setup prepares each new showing.
 */
#include "audiofx/tweening/ImageFillTapAnimationWidget.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"

namespace game {

void ImageFillTapAnimationWidget::Describe(engine::Schema<ImageFillTapAnimationWidget>& s) {
    s.Base<BaseTapAnimationWidget>();
    s.Field("progressImage", &ImageFillTapAnimationWidget::progressImage);
    s.Field("animationPlayer", &ImageFillTapAnimationWidget::animationPlayer);
    s.Field("visualOpen", &ImageFillTapAnimationWidget::visualOpen);
    s.Field("visualTap", &ImageFillTapAnimationWidget::visualTap);
    s.Field("visualUnlock", &ImageFillTapAnimationWidget::visualUnlock);
}

void ImageFillTapAnimationWidget::Setup() {
    // Without this a reused widget would still count as finishing, and its unlock clip would not
    // play.
    ResetFinish();
    if (engine::Image* image = progressImage.Get()) {
        image->SetFillAmount(0.0f);
    }
    PlayFromStart(animationPlayer.Get(), visualOpen);
}

void ImageFillTapAnimationWidget::Update() {
    // The base goes first because it refreshes the progress drawn below.
    BaseTapAnimationWidget::Update();
    if (TapService() != nullptr && TapService()->IsEnabled()) {
        if (engine::Image* image = progressImage.Get()) {
            image->SetFillAmount(CurrentProgress());
        }
    }
}

void ImageFillTapAnimationWidget::ProcessTap() {
    PlayFromStart(animationPlayer.Get(), visualTap);
    BaseTapAnimationWidget::ProcessTap();
}

void ImageFillTapAnimationWidget::EndTapAnimation() {
    // The last progress read may be short of 1, so the fill is completed here.
    if (engine::Image* image = progressImage.Get()) {
        image->SetFillAmount(1.0f);
    }
    BaseTapAnimationWidget::EndTapAnimation();
    FinishWith(animationPlayer.Get(), visualUnlock);
}

}  // namespace game
