#pragma once

#include <functional>

#include "engine/tasks/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "foundation/utils/TweenGroup.h"

namespace engine {
class CanvasGroup;
class Component;
class Image;
class RectTransform;
}  // namespace engine

namespace game {
class ICoroutineRunner;
}

// Canvas-group fades, small tween effects and guarded routine stops.
namespace game::Extensions {

using FadeDone = std::function<void()>;

// Fades to 0 and then sets the two flags and calls onDone; a group already at 0 gets both at
// once, with no tween.
void Hide(engine::CanvasGroup& canvasGroup, float time, TweenGroup& tweenGroup,
          FadeDone onDone = {}, bool interactable = false, bool blockRaycast = false);
// Always fades to 1 (also when already visible) before the flags and onDone.
void Show(engine::CanvasGroup& canvasGroup, float time, TweenGroup& tweenGroup,
          FadeDone onDone = {}, bool interactable = true, bool blockRaycast = true);

// A pop and a wobble about z on unscaled time; the group lets the caller kill the effect.
TweenGroup PlayZoomAndShakeZAnimation(engine::RectTransform& rectTransform);

// A float from value to endValue that lives inside the tween; onValue hears every step.
engine::Tween DoFloat(float value, float endValue, float duration,
                      std::function<void(float)> onValue = {});

void SetAlpha(engine::Image& image, float value);

// Stop a routine on whatever runs it, when both are there.
void SafeStop(const engine::RoutineHandle& routine, engine::Component* owner);
void SafeStop(const engine::RoutineHandle& routine, ICoroutineRunner* runner);

}  // namespace game::Extensions
