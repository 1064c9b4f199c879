/*
 * Sets up a headless UI world and advances it through the frame loop, which both stepping and
 * timed runs go through. Construction borrows global state: it puts this scene's tween manager in
 * the current slot and remembers the one it found, which destruction puts back. Scenes that
 * overlap in time must therefore end in reverse order of their creation.
 */
#include "engine/ui/UiTestScene.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// tweens_ is declared before previousTweens_, so it is already built when its address becomes the
// current manager.
UiTestScene::UiTestScene(int screenWidth, int screenHeight)
    : previousTweens_(TweenManager::SetCurrent(&tweens_)) {
    Screen::ResetForTests();
    Screen::SetSize(screenWidth, screenHeight);
    Input::ResetForTests();
    Time::ResetForTests();
    ShaderGlobals::ResetForTests();

    GameObject* canvasObject = world_.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>();
    canvas_ = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    eventSystem_ = world_.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
}

UiTestScene::~UiTestScene() {
    TweenManager::SetCurrent(previousTweens_);
}

RectTransform& UiTestScene::CanvasRect() {
    // The dereferenced cast relies on the constructor giving the canvas object a RectTransform.
    return *dynamic_cast<RectTransform*>(canvas_->transform());
}

RectTransform& UiTestScene::AddRect(const std::string& name, RectTransform* parent) {
    GameObject* object = world_.CreateGameObject(name, parent != nullptr ? *parent : CanvasRect());
    return *object->AddComponent<RectTransform>();
}

RectTransform& UiTestScene::AddImageRect(const std::string& name, Vector2 anchoredPosition,
                                         Vector2 size, RectTransform* parent) {
    RectTransform& rect = AddRect(name, parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.gameObject()->AddComponent<Image>();
    return rect;
}

void UiTestScene::Run(float seconds, float frameSeconds) {
    // The small subtraction absorbs float error: a quotient of 30.00001 still gives 30 frames, not
    // 31. A real remainder rounds up, so 0.05 s in 0.02 s frames runs 3 frames, 0.06 s in all.
    // Zero seconds runs none.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4f));
    for (int i = 0; i < frames; ++i) {
        loop_.Step(frameSeconds);
    }
}

}  // namespace engine
