/*
 * Scrolls a scroll rect's content until a chosen element sits in the middle of the viewport. Both
 * directions kill the content's running tweens, so that two do not write its position at once,
 * then compute an end position and animate toward it. The vertical version also offers limits, an
 * instant jump and a duration derived from the distance; the horizontal one takes its duration
 * from the caller.
 */
#include "foundation/utils/ScrollExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace game::Extensions {
namespace {

constexpr float NO_ANIMATION_DISTANCE = 50.0f;
constexpr float SCROLL_SPEED = 800.0f;
constexpr float MIN_SCROLL_TIME = 0.42f;
constexpr float MAX_SCROLL_TIME = 1.2f;

// Without an assigned viewport the scroll rect's own transform serves, and it must then be a
// RectTransform.
engine::RectTransform& Viewport(engine::ScrollRect& scrollRect) {
    if (engine::RectTransform* viewport = scrollRect.viewport.Get()) {
        return *viewport;
    }
    return *dynamic_cast<engine::RectTransform*>(scrollRect.transform());
}

void KillTweensOn(const engine::RectTransform& content) {
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&content));
}

// Calling an empty std::function throws std::bad_function_call, so the wrapper makes the callback
// optional.
std::function<void()> Completion(std::function<void()> onComplete) {
    return [onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    };
}

}  // namespace

// Up to 50 units there is no animation. Beyond that, 100 units would take 0.125 s and are raised
// to 0.42, 400 take 0.5 s, and from 960 units on the time stays at 1.2 s.
float VerticalScrollDuration(float distance) {
    if (distance <= NO_ANIMATION_DISTANCE) {
        return 0.0f;
    }
    return std::clamp(distance / SCROLL_SPEED, MIN_SCROLL_TIME, MAX_SCROLL_TIME);
}

void ScrollToElementVertical(const engine::RectTransform& scrollTarget,
                             engine::ScrollRect& parentScrollRect,
                             engine::RectTransform& parentContent,
                             const engine::AnimationCurve& easeCurve,
                             std::function<void()> onComplete, bool startFromTop, float yOffset,
                             bool ignoreLimits, bool instant, float topScrollLimit,
                             float bottomScrollLimit,
                             std::optional<float> animationDurationOverride) {
    KillTweensOn(parentContent);
    // Done before the distance is measured, so the derived duration counts from the top as well.
    if (startFromTop) {
        parentContent.SetAnchoredPosition({parentContent.AnchoredPosition().x, 0.0f});
    }
    const float viewportHeight = Viewport(parentScrollRect).Size().y;
    // Subtracting half the viewport centres the element: local y -900 in a 600 high viewport gives
    // 900 - 300 = 600.
    const float target =
        std::fabs(scrollTarget.LocalPosition().y + yOffset) - viewportHeight * 0.5f;
    // A limit of 0 means none. The top limit is a lower bound and the bottom limit an upper bound
    // applied after it, so it wins: target 600 with limits 700 and 650 becomes 700, then 650.
    const float top = topScrollLimit == 0.0f || topScrollLimit < target ? target : topScrollLimit;
    const float end =
        bottomScrollLimit == 0.0f || bottomScrollLimit > top ? top : bottomScrollLimit;

    // Returns before a tween exists, so onComplete is not called on this path.
    if (instant) {
        parentScrollRect.StopMovement();
        parentContent.SetAnchoredPosition({parentContent.AnchoredPosition().x, end});
        return;
    }
    const float duration =
        animationDurationOverride.has_value()
            ? *animationDurationOverride
            : VerticalScrollDuration(std::fabs(parentContent.AnchoredPosition().y - end + yOffset));
    engine::Tween scroll = engine::DoAnchorPosY(parentContent, end, duration)
                               .SetEase(easeCurve)
                               .SetUpdate(true)
                               .OnComplete(Completion(std::move(onComplete)));
    if (!ignoreLimits) {
        // The scroll rect is held weakly because it may be destroyed while the tween runs.
        // Clamping on each update keeps the content within its ends even when the end position
        // lies beyond them.
        scroll.OnUpdate([view = engine::Ref<engine::ScrollRect>(&parentScrollRect)] {
            if (engine::ScrollRect* live = view.Get()) {
                live->SetVerticalNormalizedPosition(
                    std::clamp(live->VerticalNormalizedPosition(), 0.0f, 1.0f));
            }
        });
    }
}

void ScrollToElementHorizontaly(const engine::RectTransform& scrollTarget,
                                engine::ScrollRect& parentScrollRect,
                                engine::RectTransform& parentContent,
                                const engine::AnimationCurve& easeCurve, float focusOffset,
                                float animationDuration, std::function<void()> onComplete) {
    const float viewportWidth = Viewport(parentScrollRect).Size().x;
    const float contentWidth = parentContent.Size().x;
    // The lower bound keeps elements near the start from pulling the content past it: x 100 in a
    // 400 wide viewport gives -100, raised to 0.
    const float x = std::clamp(std::fabs(scrollTarget.LocalPosition().x) - viewportWidth * 0.5f,
                               0.0f, viewportWidth + contentWidth);
    KillTweensOn(parentContent);
    // Moving right through the content means a smaller anchored x: with x 700 and focusOffset 50
    // the content ends at -650.
    engine::DoAnchorPosX(parentContent, focusOffset - x, animationDuration)
        .SetEase(easeCurve)
        .SetUpdate(true)
        .OnComplete(Completion(std::move(onComplete)));
}

}  // namespace game::Extensions
