#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

// Shared motions of UI rectangles, on unscaled time.
struct UiAnimationsExtensions {
    // Collapses an element of a vertical layout to nothing while the elements below close up
    // frame by frame; onEnd runs when its fade ends.
    static void PlayVerticalShrinkAnimation(engine::RectTransform& rectTransform,
                                            engine::CanvasGroup& elementCanvasGroup,
                                            const engine::AnimationCurve& animationCurve,
                                            engine::Vector2 animationHideScale,
                                            float hideDuration = 0.2F,
                                            std::function<void()> onEnd = {});
    // Pops an element in from nothing to full size over 0.4 s, after `delay` seconds.
    static void PlayAppearAnimation(engine::RectTransform& rectTransform,
                                    engine::CanvasGroup& canvasGroup, engine::Vector2 sizeDelta,
                                    const engine::AnimationCurve& openAnimationCurve,
                                    float delay = 0.0F);
};

}  // namespace game
