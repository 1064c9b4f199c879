#pragma once

#include <string>

#include "engine/input/InputFrameHook.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerGestures.h"
#include "engine/ui/UiFrameHook.h"

namespace engine {

class Canvas;
class EventSystem;
class Image;
class RectTransform;

// A headless UI world for tests and tools: a frame loop with the input and UI hooks and its
// own tween manager (made current, so the loop steps it), a screen-space overlay canvas of the
// screen's size with a raycaster, an event system and touch gestures. The screen, input, clock and
// shader globals are reset on construction.
class UiTestScene {
public:
    explicit UiTestScene(int screenWidth = 1920, int screenHeight = 1080);
    ~UiTestScene();
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    World& GetWorld() { return world_; }
    FrameLoop& Loop() { return loop_; }
    TweenManager& Tweens() { return tweens_; }
    PointerGestures& Gestures() { return gestures_; }
    Canvas& RootCanvas() { return *canvas_; }
    RectTransform& CanvasRect();
    EventSystem& Events() { return *eventSystem_; }

    // A child rectangle (active) of the parent, or of the canvas.
    RectTransform& AddRect(const std::string& name, RectTransform* parent = nullptr);
    // A rectangle with an image that is a raycast target, at a position and size under parent.
    RectTransform& AddImageRect(const std::string& name, Vector2 anchoredPosition, Vector2 size,
                                RectTransform* parent = nullptr);

    void Step(float seconds = 1.0f / 60.0f) { loop_.Step(seconds); }
    // Runs frames of `frameSeconds` until `seconds` have passed.
    void Run(float seconds, float frameSeconds = 1.0f / 60.0f);

private:
    World world_;
    FrameLoop loop_{world_};
    TweenManager tweens_;
    TweenManager* previousTweens_;
    InputFrameHook inputHook_{loop_};
    UiFrameHook uiHook_{loop_};
    PointerGestures gestures_{loop_};
    Canvas* canvas_ = nullptr;
    EventSystem* eventSystem_ = nullptr;
};

}  // namespace engine
