/*
 * Drives the tweens a list row plays when it opens or is highlighted, and puts the row back when
 * it is disabled. Awake records the authored size, which PlayOpen and ResetAnimations later
 * restore. Running tweens are kept in members so that a new animation or a reset can kill them
 * before writing the same properties. Flashes run in two stages, and both stages go into one
 * vector.
 */
#include "economy/ui/ListEntryAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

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

void ListEntryAnimations::Describe(engine::Schema<ListEntryAnimations>& s) {
    s.Field("canvasGroup", &ListEntryAnimations::canvasGroup);
    s.Field("rectTransform", &ListEntryAnimations::rectTransform);
    s.Field("highlighterOutline", &ListEntryAnimations::highlighterOutline);
    s.Field("outlineImage", &ListEntryAnimations::outlineImage);
    s.Field("contentGlow", &ListEntryAnimations::contentGlow);
    s.Field("highlighterGlow", &ListEntryAnimations::highlighterGlow);
    s.Field("glowImage", &ListEntryAnimations::glowImage);
}

// The size has to be read before an animation changes it, since this value is what later resets
// write back.
void ListEntryAnimations::Awake() {
    if (rectTransform) {
        defaultSizeDelta_ = rectTransform->SizeDelta();
    }
}

void ListEntryAnimations::OnDisable() {
    ResetAnimations();
}

// Tweens are killed before the values are restored; one still running would overwrite them on its
// next update.
void ListEntryAnimations::ResetAnimations() {
    KillFlashes();
    // Nothing here starts canvasTween_. It is protected, so a derived row can run its own fade in
    // it and still have that fade stopped here.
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

void ListEntryAnimations::PlayOpen(const engine::AnimationCurve& curve, float delay) {
    canvasTween_.Kill();
    rectTransformTween_.Kill();
    engine::Transform& self = *transform();
    // Set at once, not by the tween, so the row stays collapsed during the delay. With a delay of
    // 0.1 it reaches full scale after 0.5 s.
    self.SetLocalScale(engine::Vector3::zero);
    if (rectTransform) {
        rectTransform->SetSizeDelta(defaultSizeDelta_);
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(1.0F);
    }
    // This member holds a scale tween here, not a size tween. Each update lays the parent out
    // again, so the neighbours follow the growing row.
    rectTransformTween_ = engine::DoScale(self, engine::Vector3::one, OPEN_DURATION)
                              .SetDelay(delay)
                              .SetEase(curve)
                              .SetUpdate(true)
                              .SetLink(Watch())
                              .OnUpdate([this] { RebuildParentLayout(); });
}

void ListEntryAnimations::RebuildParentLayout() {
    // A parent that is missing or is not a RectTransform gives null, and no rebuild takes place.
    if (auto* list = dynamic_cast<engine::RectTransform*>(transform()->Parent())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    }
}

void ListEntryAnimations::Flash(engine::Image* image, float peak) {
    if (image == nullptr) {
        return;
    }
    // A killed flash can leave the alpha part way, so each one starts from 0. With peak 0.7 it
    // goes from 0 to 0.7 in 0.2 s and back to 0 in 0.5 s.
    SetAlpha(image, 0.0F);
    flashes_.push_back(engine::DoFade(*image, peak, FLASH_IN)
                           .SetEase(engine::Ease::InSine)
                           .SetUpdate(true)
                           .SetLink(Watch())
                           .OnComplete([this, image] {
                               // The fade out joins the same vector, so KillFlashes stops a flash
                               // in either stage.
                               flashes_.push_back(engine::DoFade(*image, 0.0F, FLASH_OUT)
                                                      .SetEase(engine::Ease::OutSine)
                                                      .SetUpdate(true)
                                                      .SetLink(Watch()));
                           }));
}

void ListEntryAnimations::KillFlashes() {
    for (engine::Tween& flash : flashes_) {
        flash.Kill();
    }
    flashes_.clear();
}

void ListEntryAnimations::PlayHighlight(float punch, float contentPeak) {
    Show(highlighterOutline.Get(), true);
    Show(highlighterGlow.Get(), true);
    // Must come before the Flash calls, because it also clears the vector that they fill.
    KillFlashes();
    Flash(outlineImage.Get(), 1.0F);
    Flash(glowImage.Get(), GLOW_PEAK);
    if (contentPeak > 0.0F) {
        Show(contentGlow ? contentGlow->gameObject() : nullptr, true);
        Flash(contentGlow.Get(), contentPeak);
    }
    engine::Transform& self = *transform();
    scaleTween_.Kill();
    // A punch killed midway leaves the scale off, so it returns to one before the next punch
    // starts.
    self.SetLocalScale(engine::Vector3::one);
    scaleTween_ =
        engine::DoPunchScale(self, engine::Vector3(punch, punch, punch), PUNCH_DURATION, 0, 0.0F)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true);
}

}  // namespace game
