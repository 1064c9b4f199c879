#pragma once

#include "engine/loop/FrameLoop.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class RectTransform;

// Scripted touches for tests and bot runs: each step feeds the touch stand-in of Input and
// runs one frame of the loop, so the event system sees it as a device touch. The loop needs
// an InputFrameHook. Holding and moving take whole frames of frameSeconds each.
class PointerGestures {
public:
    explicit PointerGestures(FrameLoop& loop, float frameSeconds = 1.0f / 60.0f, int fingerId = 0)
        : loop_(loop), frameSeconds_(frameSeconds), fingerId_(fingerId) {}

    void Press(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release();
    // Runs frames until at least `seconds` have passed.
    void Hold(float seconds);

    // Press, hold, release at one point.
    void Tap(Vector2 screenPoint, float holdSeconds = 0.0f);
    void Tap(const GameObject& target, float holdSeconds = 0.0f);
    // Press at `from`, move to `to` in `moves` even steps (one frame each), release there.
    void Drag(Vector2 from, Vector2 to, int moves = 10);
    void Drag(const GameObject& target, Vector2 screenDelta, int moves = 10);
    // A fast drag: the whole way in `seconds`, released at once, so scroll views keep speed.
    void Swipe(Vector2 from, Vector2 to, float seconds = 0.1f);

    // The screen point of a spot of the rectangle (0..1 fractions, centre by default), seen
    // through its canvas's event camera.
    static Vector2 ScreenPointOf(const RectTransform& rect, Vector2 fraction = {0.5f, 0.5f});
    // The centre of the object's rectangle; an object without one logs an error and gives zero.
    static Vector2 ScreenPointOf(const GameObject& object);

private:
    void Frame() { loop_.Step(frameSeconds_); }

    FrameLoop& loop_;
    float frameSeconds_;
    int fingerId_;
};

}  // namespace engine
