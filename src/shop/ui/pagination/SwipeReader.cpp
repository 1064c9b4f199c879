/*
 * Measures a held pointer each frame against where the press was first seen over this object, and
 * raises OnSwipe once the distance is large enough. Two flags carry the press between frames: one
 * asks for a new start position, the other blocks a second swipe. Release sets both back.
 */
#include "shop/ui/pagination/SwipeReader.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void SwipeReader::Describe(engine::Schema<SwipeReader>& s) {
    s.Field("enableSwipeDetection", &SwipeReader::enableSwipeDetection);
}

void SwipeReader::Awake() {
    // The search starts at the parent, so a scroll view on this object is passed over.
    if (engine::Transform* parent = transform()->Parent()) {
        scrollRect_ = parent->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    }
}

std::vector<SwipeDirection> SwipeReader::Directions(engine::Vector2 start,
                                                    engine::Vector2 position) {
    const engine::Vector2 moved = position - start;
    if (std::sqrt(moved.x * moved.x + moved.y * moved.y) <= SWIPE_TRESHOLD) {
        return {SwipeDirection::None};
    }
    const SwipeDirection vertical = moved.y > 0.0F ? SwipeDirection::Up : SwipeDirection::Down;
    // Moving by (300, 100) gives Right and Up; (200, 200) is a tie and gives only Up; (300, 0)
    // gives Right and Down, as zero counts as down.
    if (std::fabs(moved.x) <= std::fabs(moved.y)) {
        return {vertical};
    }
    return {moved.x > 0.0F ? SwipeDirection::Right : SwipeDirection::Left, vertical};
}

bool SwipeReader::PointerIsOverArea(engine::Vector2 position) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    for (const engine::RaycastResult& hit : events->RaycastAll(position)) {
        // A hit anywhere in the list counts, so objects drawn over the area do not block it.
        if (hit.gameObject.Get() == gameObject()) {
            return true;
        }
    }
    return false;
}

void SwipeReader::Update() {
    if (!enableSwipeDetection) {
        return;
    }
    if (engine::Input::PointerHeld() || engine::Input::PointerDown()) {
        const engine::Vector2 position = engine::Input::PointerPosition();
        if (!PointerIsOverArea(position)) {
            return;
        }
        if (reset_) {
            startSwipePosition_ = position;
            reset_ = false;
        }
        if (swipped_) {
            return;
        }
        const std::vector<SwipeDirection> directions = Directions(startSwipePosition_, position);
        // Without a listener the press is not used up, so one added before release can still get
        // the swipe.
        if (directions.front() == SwipeDirection::None || OnSwipe.Count() == 0) {
            return;
        }
        swipped_ = true;
        OnSwipe.Raise(directions);
    } else if (engine::Input::PointerUp()) {
        swipped_ = false;
        reset_ = true;
    }
}

void SwipeReader::OnBeginDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = scrollRect_.Get()) {
        scroll->OnBeginDrag(eventData);
    }
}

}  // namespace game
