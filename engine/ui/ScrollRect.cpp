/*
 * Scrolls a content rectangle by comparing its bounds with the viewport's, both measured in the
 * viewport's local space. The drag handlers record a start point and then place the content
 * relative to it, while LateUpdate takes over after release with spring or inertia. Both paths ask
 * CalculateOffset how far the content has strayed from the edges and move it through
 * SetContentAnchoredPosition. LateUpdate ends in ReportIfMoved, whose saved position also serves
 * as the reference for measuring drag velocity on the next frame.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// How far an elastic content goes past its edge for a pull of `overStretching`.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows with the pull but stays below viewSize: with a view of 100, a pull of 20
    // gives about 9.9 and a pull of 100 about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

bool SameBounds(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
    return aMin == bMin && aMax == bMax;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (viewport) {
        return viewport.Get();
    }
    // Callers dereference the result directly, so without a viewport the component's own transform
    // has to be a RectTransform.
    return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const Rect rect = ViewRect()->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    if (!content) {
        return {};
    }
    const RectTransform& view = *ViewRect();
    // Starting inside out lets the first corner replace both ends.
    Bounds2 bounds{Vector2::positiveInfinity, Vector2::negativeInfinity};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 local(view.InverseTransformPoint(corner));
        bounds.min = Vector2::Min(bounds.min, local);
        bounds.max = Vector2::Max(bounds.max, local);
    }
    const Vector2 viewSize = ViewBounds().Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - bounds.Size()[axis];
        // With a view of 100, content of 60 and pivot 0.25, the excess of 40 moves min down by 10
        // and max up by 30. Content that is too small then counts as exactly filling the view.
        if (excess > 0.0f) {
            bounds.min[axis] -= excess * pivot[axis];
            bounds.max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) {
        return offset;
    }
    const Bounds2 view = ViewBounds();
    Bounds2 bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        bounds.min[axis] += delta[axis];
        bounds.max[axis] += delta[axis];
        // With a view of 0..100 and content moved to 20..220, the offset is -20. ContentBounds is
        // at least as large as the view, so a gap opens at one end at most and the else-if misses
        // nothing.
        if (bounds.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - bounds.max[axis];
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 normalized;
    if (!content) {
        return normalized;
    }
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // With nothing hidden there is no range to divide by, so the axis reports one of its two
        // ends.
        if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
            normalized[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
        } else {
            // A view of 0..100 over content at -50..150 hides 100 units and gives 50 / 100 = 0.5.
            normalized[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
        }
    }
    return normalized;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!content) {
        return;
    }
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // This inverts NormalizedPosition: with view.min 0 and 100 units hidden, a value of 0.25 puts
    // the content's min at -25. The value isn't clamped, so one outside 0..1 scrolls past the
    // edge.
    const float contentMin = view.min[axis] - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float target = anchored[axis] + contentMin - bounds.min[axis];
    // Shifts of 0.01 or less are ignored and leave the velocity running. A real jump cancels it on
    // this axis, or inertia would carry the content off the requested position.
    if (std::fabs(anchored[axis] - target) > 0.01f) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        velocity_[axis] = 0.0f;
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *ViewRect(), eventData.position, eventData.pressEventCamera.Get(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops a gliding content even if no drag follows.
    velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) {
        return;
    }
    pointerStartLocalCursor_ = Vector2::zero;
    // On a miss the cursor isn't written, so the start stays at the zero set above.
    LocalCursor(eventData, pointerStartLocalCursor_);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActiveAndEnabled() ||
        !content) {
        return;
    }
    Vector2 local;
    if (!LocalCursor(eventData, local)) {
        return;
    }
    // Measuring from the drag's start rather than the last event keeps rounding errors from adding
    // up and brings the content back when the pointer returns.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // CalculateOffset works from where the content is now, so it is given the remaining step, not
    // the whole drag.
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Adding the offset has already pinned the content to the edge; this lets it out
                // again by the damped amount. An offset of -20 in a view of 100 leaves it about
                // 9.9 past the edge.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // The active and content checks of the other handlers are left out here, so a drag also ends
    // after the component was disabled or lost its content.
    if (eventData.button == PointerButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::LateUpdate() {
    if (!content) {
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0.0f && !dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // The target is the edge itself, and speed carries the spring's velocity from one
                // frame to the next.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, Mathf::Infinity, dt);
                velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // velocity of 1000 is 135 after one second however it is divided. Speeds below 1
                // are cut to zero so the glide ends.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0.0f && dragging_ && inertia) {
        // previousPosition_ still holds the last reported position, so this has to run before
        // ReportIfMoved updates it.
        const Vector2 measured = (content->AnchoredPosition() - previousPosition_) / dt;
        // Blending smooths out uneven pointer events: a frame of 0.02 s moves the velocity 20% of
        // the way to the measured one.
        velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
    }
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const Bounds2 view = ViewBounds();
    const Bounds2 bounds = ContentBounds();
    const Vector2 position = content->AnchoredPosition();
    if (SameBounds(view.min, view.max, previousViewBounds_.min, previousViewBounds_.max) &&
        SameBounds(bounds.min, bounds.max, previousContentBounds_.min,
                   previousContentBounds_.max) &&
        position == previousPosition_) {
        return;
    }
    // Saving before the event means that a handler which scrolls the content is noticed as a new
    // move in a later frame.
    previousViewBounds_ = view;
    previousContentBounds_ = bounds;
    previousPosition_ = position;
    OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace engine
