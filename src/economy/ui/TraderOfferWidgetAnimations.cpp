/*
 * Builds the tweens that shrink, fade and flatten a trade row as it leaves the list, and passes
 * the opening on to the base with the dialog's curve. Curves, durations and the end scale are read
 * from the dialog given to each call, so nothing about timing is stored here.
 */
#include "economy/ui/TraderOfferWidgetAnimations.h"

#include "economy/ui/TraderDialog.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {

void TraderOfferWidgetAnimations::Describe(engine::Schema<TraderOfferWidgetAnimations>& s) {
    s.Base<ListEntryAnimations>();
}

void TraderOfferWidgetAnimations::PlayOpenAnimation(const TraderDialog& dialog, float delay) {
    PlayOpen(dialog.openAnimationCurve, delay);
}

void TraderOfferWidgetAnimations::PlayDisappearAnimation(const TraderDialog& dialog,
                                                         std::function<void()> done) {
    ResetAnimations();
    engine::Transform& self = *transform();
    // The row may still be part-way through growing, so the shrink is made to start from full
    // scale.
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
    // The callback is moved into one tween only: the size tween when there is a rect, otherwise
    // the scale tween.
    if (!rectTransform) {
        scaleTween_.OnComplete(std::move(done));
        return;
    }
    // The width stays and the height runs to 0; rebuilding the parent layout on each update lets
    // the list close the gap gradually.
    rectTransformTween_ =
        engine::DoSizeDelta(*rectTransform, {rectTransform->SizeDelta().x, 0.0F}, duration)
            .SetEase(curve)
            .SetUpdate(true)
            .SetLink(Watch())
            .OnUpdate([this] { RebuildParentLayout(); })
            .OnComplete(std::move(done));
}

}  // namespace game
