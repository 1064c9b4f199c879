#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns this frame's input into pointer events on the UI. Each frame (its Update) it takes
// every touch, or the mouse (pointer id -1) when there is none, hit-tests the position through
// the enabled GraphicRaycasters and sends:
//   press:   enter/exit as the hovered object changes, down (to the nearest handler; the
//            nearest click handler becomes the pressed object when none takes it), and
//            initialize-potential-drag to the nearest drag handler;
//   move:    enter/exit; once the pointer has moved pixelDragThreshold pixels from the press,
//            begin-drag then drag every frame it moves (a drag handler other than the pressed
//            object cancels the press with an up);
//   release: up to the pressed object, click when the release is over the same click
//            handler, end-drag to a dragging handler; a lifted touch also exits.
// Only the most recently enabled event system (Current) processes input.
class EventSystem : public Component {
public:
    static constexpr int MousePointerId = -1;
    int pixelDragThreshold = 10;

    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Every hit at the screen point, topmost first: overlay canvases above the others, then
    // by sorting order, then canvases later in the hierarchy above earlier ones, then draw order.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The object a press over this one goes to: the nearest pointer-down handler from it
    // upwards, else the nearest click handler; nullptr when none.
    static GameObject* PressTarget(GameObject* over);
    // Whether the pointer is over a UI object now (for a touch: while it is down).
    bool IsPointerOverGameObject(int pointerId = MousePointerId) const;
    // The live data of a pointer, or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

    // One frame of input; Update calls it.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    void ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandleExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void Hit(PointerEventData& data) const;

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool mouseSeen_ = false;
};

}  // namespace engine
