#pragma once

#include <functional>
#include <optional>

namespace engine {
class AnimationCurve;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Scrolling a scroll view's content so that an element comes into view, on unscaled time.
namespace game::Extensions {

// How long a vertical scroll over `distance` pixels takes: none up to 50, otherwise 800 px/s
// kept between 0.42 and 1.2 seconds.
float VerticalScrollDuration(float distance);

// Brings scrollTarget to the middle of the viewport. An instant scroll jumps and never calls
// onComplete.
void ScrollToElementVertical(const engine::RectTransform& scrollTarget,
                             engine::ScrollRect& parentScrollRect,
                             engine::RectTransform& parentContent,
                             const engine::AnimationCurve& easeCurve,
                             std::function<void()> onComplete = {}, bool startFromTop = true,
                             float yOffset = 0.0f, bool ignoreLimits = false, bool instant = false,
                             float topScrollLimit = 0.0f, float bottomScrollLimit = 0.0f,
                             std::optional<float> animationDurationOverride = std::nullopt);

void ScrollToElementHorizontaly(const engine::RectTransform& scrollTarget,
                                engine::ScrollRect& parentScrollRect,
                                engine::RectTransform& parentContent,
                                const engine::AnimationCurve& easeCurve, float focusOffset,
                                float animationDuration = 0.4f,
                                std::function<void()> onComplete = {});

}  // namespace game::Extensions
