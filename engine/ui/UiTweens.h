#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI values, created on TweenManager::Current(). Each targets the component it
// moves (the key kill-by-target uses, and the lifetime it stops with) and starts from the
// component's value when it starts playing.
Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorPosX(RectTransform& rect, float end, float duration);
Tween DoAnchorPosY(RectTransform& rect, float end, float duration);
Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween DoFade(CanvasGroup& group, float end, float duration);
// Image and text colours; DoFade moves the colour's alpha only.
Tween DoColor(Graphic& graphic, const Color& end, float duration);
Tween DoFade(Graphic& graphic, float end, float duration);
Tween DoFillAmount(Image& image, float end, float duration);

}  // namespace engine
