/*
 * Plays a garage card's opening, folding and lock looks as tweens, styled by the garage dialog
 * when one is found and by built-in defaults otherwise. Injection must come first: it supplies the
 * UI manager and records the card's full size, which opening restores after a fold has taken the
 * height to zero. Opening and hiding both stop the card's running tweens before setting their
 * start values, so either may interrupt the other. The lock look works on separate overlay images
 * and stops their tweens itself.
 */
#include "hub/garage/GarageObjectiveWidgetAnimations.h"

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/garage/GarageDialog.h"

namespace game {

namespace {

// The garage dialog's curve, or a plain ease where it sets none.
void Eased(engine::Tween tween, const engine::AnimationCurve* curve, engine::Ease fallback) {
    // A curve without keys counts as unset, so the fallback applies then as well as when there is
    // no dialog.
    if (curve != nullptr && !curve->Keys().empty()) {
        tween.SetEase(*curve);
    } else {
        tween.SetEase(fallback);
    }
}

}  // namespace

void GarageObjectiveWidgetAnimations::Describe(engine::Schema<GarageObjectiveWidgetAnimations>& s) {
    s.Field("lockImage", &GarageObjectiveWidgetAnimations::lockImage);
    s.Field("elementCanvasGroup", &GarageObjectiveWidgetAnimations::elementCanvasGroup);
    s.Field("rectTransform", &GarageObjectiveWidgetAnimations::rectTransform);
    s.Field("overlays", &GarageObjectiveWidgetAnimations::overlays);
}

void GarageObjectiveWidgetAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &GarageObjectiveWidgetAnimations::Construct);
}

void GarageObjectiveWidgetAnimations::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
    if (rectTransform) {
        // Read once here and not at each open, because a hide leaves the height at 0 and a later
        // reading would take that for the full size.
        defaultSizeDelta_ = rectTransform->SizeDelta();
    }
}

const GarageDialog* GarageObjectiveWidgetAnimations::Garage() const {
    return uiManager_ != nullptr ? uiManager_->GetDialog<GarageDialog>() : nullptr;
}

// Stops tweens by target rather than by handle, so other animations on the same two objects end
// too.
void GarageObjectiveWidgetAnimations::KillTweens() {
    auto& tweens = engine::TweenManager::Current();
    if (elementCanvasGroup) {
        tweens.KillTarget(static_cast<const engine::Object*>(elementCanvasGroup.Get()));
    }
    if (rectTransform) {
        tweens.KillTarget(static_cast<const engine::Object*>(rectTransform.Get()));
    }
}

void GarageObjectiveWidgetAnimations::PlayOpenAnimation(float delay) {
    KillTweens();
    if (elementCanvasGroup) {
        elementCanvasGroup->SetAlpha(1.0f);
    }
    if (!rectTransform) {
        return;
    }
    // Set before the delayed tween is made, so the card stays invisible while it waits its turn.
    rectTransform->SetLocalScale(engine::Vector3::zero);
    rectTransform->SetSizeDelta(defaultSizeDelta_);
    const GarageDialog* garage = Garage();
    Eased(engine::DoScale(*rectTransform, 1.0f, OPEN_DURATION).SetDelay(delay).SetUpdate(true),
          garage != nullptr ? &garage->openAnimationCurve : nullptr, engine::Ease::OutBack);
}

void GarageObjectiveWidgetAnimations::PlayHideAnimation() {
    KillTweens();
    const GarageDialog* garage = Garage();
    const float duration =
        garage != nullptr ? garage->animationHideDuration : GarageDialog::HIDE_DURATION;
    const engine::Vector2 scale =
        garage != nullptr ? garage->animationHideScale : GarageDialog::HideScale();
    const engine::AnimationCurve* curve =
        garage != nullptr ? &garage->closeAnimationCurve : nullptr;
    if (elementCanvasGroup) {
        elementCanvasGroup->SetAlpha(1.0f);
        Eased(engine::DoFade(*elementCanvasGroup, 0.0f, duration).SetUpdate(true), curve,
              engine::Ease::InQuad);
    }
    if (!rectTransform) {
        return;
    }
    engine::RectTransform& rect = *rectTransform;
    rect.SetLocalScale(engine::Vector3::one);
    Eased(engine::DoScale(rect, engine::Vector3(scale.x, scale.y, 0.0f), duration).SetUpdate(true),
          curve, engine::Ease::InQuad);
    // The cards below move up with the folding one.
    Eased(engine::DoSizeDelta(rect, {rect.SizeDelta().x, 0.0f}, duration)
              .SetUpdate(true)
              .OnUpdate([card = engine::Ref<engine::RectTransform>(&rect)] {
                  // The layout is rebuilt on each tween update because the height has changed by
                  // then. The captured Ref covers a card destroyed in mid-fold, and the cast
                  // covers a parent that is not a RectTransform.
                  if (card && card->Parent() != nullptr) {
                      if (auto* parent = dynamic_cast<engine::RectTransform*>(card->Parent())) {
                          engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
                      }
                  }
              }),
          curve, engine::Ease::InQuad);
}

void GarageObjectiveWidgetAnimations::AnimateLockedVisuals(bool unlocked, bool playOpen) {
    if (lockImage) {
        lockImage->SetActive(!unlocked);
    }
    // Three outcomes follow: a locked card shows its overlays at 0.75 alpha, an unlocked one with
    // playOpen fades them from 0.75 to 0 in 0.2 seconds, and an unlocked one without it hides them
    // at once.
    const bool fadeOut = unlocked && playOpen;
    for (const engine::Ref<engine::Image>& overlay : overlays) {
        engine::Image* image = overlay.Get();
        if (image == nullptr) {
            continue;
        }
        // A fade still running from an earlier unlock could otherwise hide the overlay of a card
        // that is locked again.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(image));
        engine::Color color = image->GetColor();
        color.a = OVERLAY_ALPHA;
        image->SetColor(color);
        // A fading overlay stays shown until its fade ends; hidden at once it would not be seen.
        image->gameObject()->SetActive(!unlocked || fadeOut);
        if (fadeOut) {
            engine::DoFade(*image, 0.0f, OVERLAY_FADE_DURATION)
                .SetEase(engine::Ease::InSine)
                .SetUpdate(true)
                .OnComplete([faded = engine::Ref<engine::Image>(image)] {
                    if (faded) {
                        faded->gameObject()->SetActive(false);
                    }
                });
        }
    }
}

}  // namespace game
