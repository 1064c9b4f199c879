#include "economy/ui/TraderOfferWidgetAnimations.h"

#include "economy/ui/TraderDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

constexpr float FLASH_IN = 0.2F;
constexpr float FLASH_OUT = 0.5F;
constexpr float POP = 0.1F;
constexpr float POP_DURATION = 0.4F;

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void TraderOfferWidgetAnimations::Describe(engine::Schema<TraderOfferWidgetAnimations>& s) {
    s.Field("canvasGroup", &TraderOfferWidgetAnimations::canvasGroup);
    s.Field("rectTransform", &TraderOfferWidgetAnimations::rectTransform);
    s.Field("highlighterOutline", &TraderOfferWidgetAnimations::highlighterOutline);
    s.Field("outlineImage", &TraderOfferWidgetAnimations::outlineImage);
    s.Field("contentGlow", &TraderOfferWidgetAnimations::contentGlow);
    s.Field("highlighterGlow", &TraderOfferWidgetAnimations::highlighterGlow);
    s.Field("glowImage", &TraderOfferWidgetAnimations::glowImage);
}

void TraderOfferWidgetAnimations::Awake() {
    if (rectTransform) {
        defaultSizeDelta_ = rectTransform->SizeDelta();
    }
}

void TraderOfferWidgetAnimations::OnDisable() {
    ResetAnimations();
}

void TraderOfferWidgetAnimations::ResetAnimations() {
    KillFlashes();
    canvasTween_.Kill();
    rectTransformTween_.Kill();
    scaleTween_.Kill();
    Show(highlighterGlow.Get(), false);
    Show(contentGlow ? contentGlow->gameObject() : nullptr, false);
    if (rectTransform) {
        rectTransform->SetSizeDelta(defaultSizeDelta_);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(1.0F);
    }
}

void TraderOfferWidgetAnimations::PlayDisappearAnimation(TraderDialog& dialog,
                                                         std::function<void()> done) {
    ResetAnimations();
    engine::Transform& self = *transform();
    self.SetLocalScale(engine::Vector3::one);
    const float duration = dialog.animationHideDuration;
    const engine::AnimationCurve& curve = dialog.closeAnimationCurve;
    if (canvasGroup) {
        canvasTween_ = engine::DoFade(*canvasGroup, 0.0F, duration).SetEase(curve).SetUpdate(true);
    }
    scaleTween_ =
        engine::DoScale(
            self, engine::Vector3(dialog.animationHideScale.x, dialog.animationHideScale.y, 0.0F),
            duration)
            .SetEase(curve)
            .SetUpdate(true);
    if (!rectTransform) {
        scaleTween_.OnComplete(std::move(done));
        return;
    }
    rectTransformTween_ =
        engine::DoSizeDelta(*rectTransform, {rectTransform->SizeDelta().x, 0.0F}, duration)
            .SetEase(curve)
            .SetUpdate(true)
            .OnComplete(std::move(done));
}

void TraderOfferWidgetAnimations::Flash(engine::Image* image, float peak) {
    if (image == nullptr) {
        return;
    }
    SetAlpha(image, 0.0F);
    flashes_.push_back(engine::DoFade(*image, peak, FLASH_IN)
                           .SetEase(engine::Ease::InSine)
                           .SetUpdate(true)
                           .SetLink(Watch())
                           .OnComplete([this, image] {
                               flashes_.push_back(engine::DoFade(*image, 0.0F, FLASH_OUT)
                                                      .SetEase(engine::Ease::OutSine)
                                                      .SetUpdate(true)
                                                      .SetLink(Watch()));
                           }));
}

void TraderOfferWidgetAnimations::KillFlashes() {
    for (engine::Tween& flash : flashes_) {
        flash.Kill();
    }
    flashes_.clear();
}

void TraderOfferWidgetAnimations::PlayHighlightAnimation() {
    Show(highlighterOutline.Get(), true);
    Show(highlighterGlow.Get(), true);
    Show(contentGlow ? contentGlow->gameObject() : nullptr, true);
    KillFlashes();
    Flash(outlineImage.Get(), 1.0F);
    Flash(glowImage.Get(), 0.7F);
    Flash(contentGlow.Get(), 0.03F);
    engine::Transform& self = *transform();
    scaleTween_.Kill();
    self.SetLocalScale(engine::Vector3::one);
    scaleTween_ = engine::DoPunchScale(self, engine::Vector3(POP, POP, POP), POP_DURATION, 0, 0.0F)
                      .SetEase(engine::Ease::OutSine)
                      .SetUpdate(true);
}

}  // namespace game
