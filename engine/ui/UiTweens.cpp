/*
 * Builds tweens from a getter and a setter lambda for one component property, which Launch hands
 * to the current tween manager with the component as the target. The lambdas hold the component by
 * reference, so it has to be alive whenever the tween calls them. Setters for part of a value read
 * the rest afresh on each call, which lets tweens of different parts run side by side.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
template <typename T>
Tween Launch(const Object& target, std::function<T()> get, std::function<void(const T&)> set, T end,
             float duration) {
    return TweenManager::Current()
        .To<T>(std::move(get), std::move(set), end, duration)
        .SetTarget(target);
}

// Axis 0 is x and 1 is y. The other axis is read at each update, not stored: at (10, 5), a value
// of 20 on axis 0 writes (20, 5).
Tween AnchorAxis(RectTransform& rect, int axis, float end, float duration) {
    return Launch<float>(
        rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; },
        [&rect, axis](const float& value) {
            Vector2 position = rect.AnchoredPosition();
            position[axis] = value;
            rect.SetAnchoredPosition(position);
        },
        end, duration);
}

}  // namespace

// Writes both axes on each update, so a single-axis tween of the same rectangle running at the
// same time would compete with it.
Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration) {
    return Launch<Vector2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Vector2& value) { rect.SetAnchoredPosition(value); }, end, duration);
}

Tween DoAnchorPosX(RectTransform& rect, float end, float duration) {
    return AnchorAxis(rect, 0, end, duration);
}

Tween DoAnchorPosY(RectTransform& rect, float end, float duration) {
    return AnchorAxis(rect, 1, end, duration);
}

Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration) {
    return Launch<Vector2>(
        rect, [&rect] { return rect.SizeDelta(); },
        [&rect](const Vector2& value) { rect.SetSizeDelta(value); }, end, duration);
}

Tween DoFade(CanvasGroup& group, float end, float duration) {
    return Launch<float>(
        group, [&group] { return group.Alpha(); },
        [&group](const float& value) { group.SetAlpha(value); }, end, duration);
}

// Alpha moves along with the other channels, so a fade of the same graphic running at once would
// write the same alpha.
Tween DoColor(Graphic& graphic, const Color& end, float duration) {
    return Launch<Color>(
        graphic, [&graphic] { return graphic.GetColor(); },
        [&graphic](const Color& value) { graphic.SetColor(value); }, end, duration);
}

Tween DoFade(Graphic& graphic, float end, float duration) {
    return Launch<float>(
        graphic, [&graphic] { return graphic.GetColor().a; },
        [&graphic](const float& value) {
            // The colour is fetched again on each update, so a change of red, green or blue made
            // during the fade is kept.
            Color color = graphic.GetColor();
            color.a = value;
            graphic.SetColor(color);
        },
        end, duration);
}

Tween DoFillAmount(Image& image, float end, float duration) {
    return Launch<float>(
        image, [&image] { return image.FillAmount(); },
        [&image](const float& value) { image.SetFillAmount(value); }, end, duration);
}

}  // namespace engine
