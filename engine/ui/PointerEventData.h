#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Graphic;
class GraphicRaycaster;

// One hit of a pointer hit test; results are ordered topmost first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    int sortLayerRank = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas: later is above
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool IsValid() const { return gameObject.Alive(); }
};

enum class PointerButton { Left, Right, Middle };

// What the event system knows of one pointer (a finger, or the mouse as id -1) during a press.
struct PointerEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;  // moved since the last frame
    Vector2 pressPosition;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    // A handler that took the event can say so; later handlers may read it.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
