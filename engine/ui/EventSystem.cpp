/*
 * Turns touches or the mouse into enter, exit, down, up, click and drag calls on UI objects. For
 * each pointer, Process updates the stored position, hit-tests it, then handles press and release
 * before hover and drag, because the drag step reads what a press recorded. The state that links
 * frames, such as the pressed, dragged and hovered objects, lives in PointerEventData entries
 * keyed by pointer id. A touch entry goes when the finger lifts, while the mouse entry stays until
 * the system is disabled.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// In order of enabling and shared by all worlds; the last entry is Current, so disabling it hands
// input to the latest one still enabled.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Sibling indices from the scene root down: comparing them gives hierarchy order.
std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        path.push_back(t->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

bool Above(const RaycastResult& a, const std::vector<int>& pathA, const RaycastResult& b,
           const std::vector<int>& pathB) {
    if (a.sortLayerRank != b.sortLayerRank) {
        return a.sortLayerRank > b.sortLayerRank;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.module != b.module) {
        // Paths compare element by element, and a longer path beats its own prefix: {1, 0} is
        // above both {0, 5} and {1}, so a nested canvas lies above its parent.
        return pathA > pathB;
    }
    return a.depth > b.depth;
}

Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    // Climbs from a, so the first match is the nearest shared parent; with none, the caller's
    // walks go on to the scene root.
    for (Transform* t = a->transform(); t != nullptr; t = t->Parent()) {
        if (b->transform()->IsChildOf(*t)) {
            return t;
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return EnabledSystems().empty() ? nullptr : EnabledSystems().back();
}

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // Drops presses, drags and hovers without sending up, end-drag or exit.
    pointers_.clear();
}

GameObject* EventSystem::PressTarget(GameObject* over) {
    GameObject* down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over);
    return down != nullptr ? down : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    PointerEventData probe;
    probe.position = screenPoint;
    std::vector<RaycastResult> results;
    for (GraphicRaycaster* raycaster : GraphicRaycaster::EnabledIn(GetWorld())) {
        raycaster->Raycast(probe, results);
    }
    std::vector<std::pair<RaycastResult, std::vector<int>>> keyed;
    keyed.reserve(results.size());
    for (RaycastResult& result : results) {
        keyed.emplace_back(result, HierarchyPath(*result.module->transform()));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return Above(a.first, a.second, b.first, b.second);
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) {
        sorted.push_back(std::move(entry.first));
    }
    return sorted;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = PointerData(pointerId);
    return data != nullptr && data->pointerEnter.Alive();
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (Current() != this) {
        return;
    }
    if (Input::TouchCount() > 0) {
        ProcessTouches();
    } else if (Input::MousePresent()) {
        ProcessMouse();
    }
}

void EventSystem::Hit(PointerEventData& data) const {
    const std::vector<RaycastResult> hits = RaycastAll(data.position);
    // An empty result on a miss replaces the last hit, which is what lets hovering end.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::ProcessTouches() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released =
            touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        auto [it, created] = pointers_.try_emplace(touch.fingerId);
        PointerEventData& data = it->second;
        data.Reset();
        data.pointerId = touch.fingerId;
        // Must run before position is overwritten: moving from (100, 200) to (103, 204) gives (3,
        // 4). A new entry has no earlier position, so it gets zero.
        data.delta = pressed || created ? Vector2::zero : touch.position - data.position;
        data.position = touch.position;
        Hit(data);
        ProcessPress(data, pressed, released, true);
        if (released) {
            pointers_.erase(touch.fingerId);
        } else {
            ProcessMove(data);
            ProcessDrag(data);
        }
    }
}

void EventSystem::ProcessMouse() {
    PointerEventData& data = pointers_[MousePointerId];
    data.Reset();
    data.pointerId = MousePointerId;
    const Vector2 position(Input::MousePosition());
    data.delta = mouseSeen_ ? position - data.position : Vector2::zero;
    mouseSeen_ = true;
    data.position = position;
    Hit(data);
    ProcessPress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    Camera* camera = nullptr;
    if (auto* module = data.pointerCurrentRaycast.module.Get()) {
        camera = module->EventCamera();
    }
    // Press and release are tested separately, since both can come in one frame; the press half
    // then runs first, so the release finds its target.
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.pressEventCamera = camera;
        if (data.pointerEnter.Get() != over) {
            HandleExitAndEnter(data, over);
        }
        GameObject* pressedObject = PressTarget(over);
        ExecuteEvents::Execute<IPointerDownHandler>(pressedObject, data,
                                                    &IPointerDownHandler::OnPointerDown);
        data.clickCount = pressedObject != nullptr && pressedObject == data.pointerPress.Get()
                              ? data.clickCount + 1
                              : 1;
        data.pointerPress = pressedObject;
        data.rawPointerPress = over;
        // Searched from the hit object, not from the pressed one, so a button inside a scrolling
        // list can be pressed while the list is the drag target.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.Get(), data,
            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (!released) {
        return;
    }
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                              &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to lead to the same object as the press. Pressing button A and
    // releasing on button B sends A an up and neither a click; a drag that cancelled the press has
    // emptied pointerPress.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // Sent while dragging and pointerDrag are still set, though pointerPress is already empty; a
    // press that never became a drag gets no end-drag.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data,
                                                &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
    if (isTouch) {
        HandleExitAndEnter(data, nullptr);
    } else if (data.pointerEnter.Get() != over) {
        HandleExitAndEnter(data, over);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandleExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        // Squared lengths avoid a square root. With a threshold of 10, an offset of (6, 8) gives
        // 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not.
        const bool beyond = (data.pressPosition - data.position).SqrMagnitude() >=
                            static_cast<float>(pixelDragThreshold * pixelDragThreshold);
        if (data.useDragThreshold && !beyond) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object cancels the press: emptying pointerPress keeps the release
    // from sending a second up or a click. On later moves this runs again with a null target,
    // which Execute ignores.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::HandleExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == nullptr || !data.pointerEnter) {
        // Taken over before the calls, so data.hovered is already empty while handlers run. This
        // path also serves an entered object that was destroyed: its surviving parents still get
        // their exit.
        const auto hovered = std::exchange(data.hovered, {});
        for (const Ref<GameObject>& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data,
                                                        &IPointerExitHandler::OnPointerExit);
        }
        data.pointerEnter.Reset();
        if (newEnter == nullptr) {
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) {
        return;
    }
    // Objects from here up contain both the old and the new target and keep their hover. Moving
    // from button A to button B in one panel exits A and enters B, and the panel hears nothing.
    Transform* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (Transform* t = old->transform(); t != nullptr && t != common; t = t->Parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), data,
                                                        &IPointerExitHandler::OnPointerExit);
            // Keeps hovered equal to the objects entered and not yet exited, which the exit-all
            // path above relies on.
            std::erase(data.hovered, Ref<GameObject>(t->gameObject()));
        }
    }
    data.pointerEnter = newEnter;
    data.enterEventCamera = data.pointerCurrentRaycast.module
                                ? data.pointerCurrentRaycast.module->EventCamera()
                                : nullptr;
    // Child first, up to the shared parent, or to the scene root when nothing was hovered before.
    for (Transform* t = newEnter->transform(); t != nullptr && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

}  // namespace engine
