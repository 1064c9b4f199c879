/*
 * Keeps a value inside a range and mirrors it in the fill rectangle's anchors. Range changes,
 * direct sets and pointer input all end in Apply, which clamps, drops unchanged values, updates
 * the fill and then raises the event if asked. Pointer input first becomes a 0..1 fraction along
 * the direction and passes through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    // A maximum below the minimum collapses the range: SetRange(5, 2) gives 5..5.
    maxValue_ = Mathf::Max(minValue, maxValue);
    // The current value may now lie outside: 8 under a new range of 0..5 becomes 5 and is
    // reported.
    Apply(value_, true);
}

float Slider::Clamped(float value) const {
    const float clamped = Mathf::Clamp(value, minValue_, maxValue_);
    return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    Apply(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

void Slider::Apply(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == value_) {
        return;
    }
    // Storing before raising lets handlers read the new value, and a handler that sets the same
    // value again stops at the check above.
    value_ = clamped;
    UpdateFill();
    if (notify) {
        OnValueChanged.Raise(value_);
    }
}

float Slider::NormalizedValue() const {
    // An empty range has no fraction to compute, so it reads as 0.
    return Mathf::Approximately(minValue_, maxValue_)
               ? 0.0f
               : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::UpdateFill() const {
    if (!fillRect) {
        return;
    }
    const float t = NormalizedValue();
    switch (direction) {
        case SliderDirection::LeftToRight:
            fillRect->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
            break;
        case SliderDirection::RightToLeft:
            // The fill grows from the right: t = 0.25 spans anchors 0.75 to 1.
            fillRect->SetAnchors({1.0f - t, 0.0f}, {1.0f, 1.0f});
            break;
        case SliderDirection::BottomToTop:
            fillRect->SetAnchors({0.0f, 0.0f}, {1.0f, t});
            break;
        case SliderDirection::TopToBottom:
            fillRect->SetAnchors({0.0f, 1.0f - t}, {1.0f, 1.0f});
            break;
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!interactable || eventData.button != PointerButton::Left ||
        !CanvasGroup::AllowsInteraction(*gameObject())) {
        return;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    Vector2 local;
    if (rect == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rect, eventData.position, eventData.pressEventCamera.Get(), local)) {
        return;
    }
    const Rect area = rect->GetRect();
    const bool horizontalRun =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float t = horizontalRun ? Mathf::InverseLerp(area.XMin(), area.XMax(), local.x)
                            : Mathf::InverseLerp(area.YMin(), area.YMax(), local.y);
    // These directions start at the high edge: for RightToLeft across 0..200, a pointer at 50
    // gives 0.25, flipped to 0.75.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) {
        t = 1.0f - t;
    }
    // A pointer dragged beyond the rectangle still yields a value in range, because Apply clamps
    // it.
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
