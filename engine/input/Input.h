#pragma once

#include <string_view>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The process-wide input state of the current frame. Nothing reads a device: tests, bot runs
// and the app's window feed it through the script half, and the frame loop's input hook
// (InputFrameHook) turns what was fed since the last frame into this frame's state. So a
// touch begun before a frame reads Began during that frame, Stationary or Moved later, and
// Ended for exactly one frame after it is lifted.
class Input {
public:
    // --- readers ---
    static bool TouchSupported();
    static int TouchCount();
    // Index in [0, TouchCount()); out of range gives an error and an ended default touch.
    static Touch GetTouch(int index);

    // Button 0 is the primary mouse button.
    static bool MousePresent();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();

    // "Horizontal" and "Vertical", each in [-1, 1]; any other name logs an error and reads 0.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The primary pointer: the first touch while there is one, else mouse button 0.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static Vector2 PointerPosition();

    // With two or more touches, how much farther apart the first two are than at the last
    // frame (their positions less this frame's deltas), in pixels; 0 with fewer.
    static float PinchDelta();

    // --- script: applied at the next frame ---
    static void SetTouchSupported(bool supported);
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void SetMousePresent(bool present);
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(Vector2 position);
    // Clamped to [-1, 1]; unknown names are refused with an error.
    static void SetAxis(std::string_view name, float value);
    static void SetKey(KeyCode key, bool down);

    // --- driver ---
    static void NextFrame();
    // No touches, keys, buttons or axes; touch supported; mouse present at (0, 0).
    static void ResetForTests();
};

}  // namespace engine
