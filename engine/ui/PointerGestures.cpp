/*
 * Turns gestures into touch calls on Input, each followed by one loop frame so that it is handled
 * before the next one is made. Tap, Drag and Swipe are built from Press, MoveTo, Hold and Release.
 * The overloads taking an object work out its centre on screen once, so a target that moves during
 * the gesture is not followed.
 */
#include "engine/ui/PointerGestures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void PointerGestures::Press(Vector2 screenPoint) {
    Input::BeginTouch(fingerId_, screenPoint);
    Frame();
}

void PointerGestures::MoveTo(Vector2 screenPoint) {
    Input::MoveTouch(fingerId_, screenPoint);
    Frame();
}

void PointerGestures::Release() {
    Input::EndTouch(fingerId_);
    Frame();
}

void PointerGestures::Hold(float seconds) {
    // The small subtraction absorbs float error: a quotient of 6.00001 would otherwise round up to
    // 7 frames. Zero or negative seconds run none.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-4f));
    for (int i = 0; i < frames; ++i) {
        Frame();
    }
}

void PointerGestures::Tap(Vector2 screenPoint, float holdSeconds) {
    Press(screenPoint);
    Hold(holdSeconds);
    Release();
}

void PointerGestures::Tap(const GameObject& target, float holdSeconds) {
    Tap(ScreenPointOf(target), holdSeconds);
}

void PointerGestures::Drag(Vector2 from, Vector2 to, int moves) {
    // At least one move, which also keeps the division below off zero; the last step has fraction
    // 1 and lands on `to`.
    moves = std::max(1, moves);
    Press(from);
    for (int i = 1; i <= moves; ++i) {
        MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    }
    Release();
}

void PointerGestures::Drag(const GameObject& target, Vector2 screenDelta, int moves) {
    const Vector2 from = ScreenPointOf(target);
    Drag(from, from + screenDelta, moves);
}

void PointerGestures::Swipe(Vector2 from, Vector2 to, float seconds) {
    const int moves = std::max(1, static_cast<int>(std::round(seconds / frameSeconds_)));
    Drag(from, to, moves);
}

Vector2 PointerGestures::ScreenPointOf(const RectTransform& rect, Vector2 fraction) {
    const Canvas* canvas = Canvas::NearestCanvas(rect);
    if (canvas != nullptr) {
        // Refreshed first, so the rectangle and the event camera are read after the canvas has
        // been brought up to date.
        const_cast<Canvas*>(canvas)->RootCanvas()->Refresh();
    }
    const Rect area = rect.GetRect();
    // The rectangle's position is relative to the pivot: 100 wide with pivot 0.5 starts at -50, so
    // fraction 0.5 gives x = 0.
    const Vector3 local(area.Position() + area.Size() * fraction);
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr,
                                                    rect.TransformPoint(local));
}

Vector2 PointerGestures::ScreenPointOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object.transform());
    if (rect == nullptr) {
        log::Error("PointerGestures: '" + object.Name() + "' has no RectTransform");
        return Vector2::zero;
    }
    return ScreenPointOf(*rect, {0.5f, 0.5f});
}

}  // namespace engine
