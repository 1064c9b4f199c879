#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Moves its content rectangle under a viewport by dragging, on unscaled time. The content's
// anchored position follows the pointer; when released it keeps its velocity, which decays by
// decelerationRate per second (inertia). Clamped and elastic movement keep the content
// covering the viewport (elastic springs back over `elasticity` seconds, clamped stops at the
// edge). The normalized position is 0..1 per axis (0 is left / bottom) and is reported through
// OnValueChanged in the late phase of a frame in which the content or the viewport moved. The drag
// handlers are virtual so that derived scroll views can filter or forward drags.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Event<Vector2> OnValueChanged;

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool Dragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    // Moves the content (only along the enabled axes).
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    Bounds2 ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size where it is
    // smaller (the growth shared out by the content's pivot).
    Bounds2 ContentBounds() const;
    // How far the content must move (by `delta` more) to cover the viewport; zero when
    // unrestricted.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedOnAxis(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void ReportIfMoved();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    Bounds2 previousContentBounds_{};
    Bounds2 previousViewBounds_{};
};

}  // namespace engine
