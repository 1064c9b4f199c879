/*
 * Plays the vanishing and appearing motions of a UI element. Each one first kills the tweens still
 * running on the rectangle and its canvas group, then sets the starting values, then starts tweens
 * that run side by side.
 */
#include "ui/controls/UiAnimationsExtensions.h"

#include <utility>

#include "engine/scene/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

// Size and scale tweens act on the rectangle and the fade on the group, so both targets are
// cleared; a leftover tween would write the same values as the new motion.
void StopTweens(engine::RectTransform& rect, engine::CanvasGroup& group) {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.KillTarget(&group);
    tweens.KillTarget(&rect);
}

}  // namespace

void UiAnimationsExtensions::PlayVerticalShrinkAnimation(
    engine::RectTransform& rectTransform, engine::CanvasGroup& elementCanvasGroup,
    const engine::AnimationCurve& animationCurve, engine::Vector2 animationHideScale,
    float hideDuration, std::function<void()> onEnd) {
    StopTweens(rectTransform, elementCanvasGroup);
    // Held as a Ref because the parent may be gone before the tween ends; each update looks it up
    // again.
    const engine::Ref<engine::RectTransform> layout(rectTransform.ParentRect());
    elementCanvasGroup.SetAlpha(1.0F);
    rectTransform.SetLocalScale(engine::Vector3::one);
    // Only the height shrinks to 0; the width is passed through unchanged.
    engine::DoSizeDelta(rectTransform, {rectTransform.SizeDelta().x, 0.0F}, hideDuration)
        .SetEase(animationCurve)
        .SetUpdate(true)
        .OnUpdate([layout] {
            if (engine::RectTransform* content = layout.Get()) {
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
            }
        });
    engine::DoScale(rectTransform, {animationHideScale.x, animationHideScale.y, 0.0F}, hideDuration)
        .SetEase(animationCurve)
        .SetUpdate(true);
    engine::DoFade(elementCanvasGroup, 0.0F, hideDuration)
        .SetEase(animationCurve)
        .SetUpdate(true)
        .OnComplete([onEnd = std::move(onEnd)] {
            // onEnd defaults to an empty function, and calling that would throw.
            if (onEnd) {
                onEnd();
            }
        });
}

void UiAnimationsExtensions::PlayAppearAnimation(engine::RectTransform& rectTransform,
                                                 engine::CanvasGroup& canvasGroup,
                                                 engine::Vector2 sizeDelta,
                                                 const engine::AnimationCurve& openAnimationCurve,
                                                 float delay) {
    StopTweens(rectTransform, canvasGroup);
    // Set at once and not by the tween, so the element stays invisible through the delay.
    rectTransform.SetLocalScale(engine::Vector3::zero);
    // The shrink motion leaves the height and the alpha at 0, so an element shown again needs both
    // restored; the caller supplies the size.
    rectTransform.SetSizeDelta(sizeDelta);
    canvasGroup.SetAlpha(1.0F);
    engine::DoScale(rectTransform, engine::Vector3::one, 0.4F)
        .SetEase(openAnimationCurve)
        .SetUpdate(true)
        .SetDelay(delay);
}

}  // namespace game
