#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The on-screen stick that appears where the finger touches down. Positions are measured in
// the input rectangle's local space; the deflection is the drag from the touch-down point,
// limited to movementRange and scaled to at most length 1.
class FloatingJoystick : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    // Set in the template.
    float movementRange = 50.0F;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> directionIndicator;
    engine::Ref<engine::RectTransform> inputRect;
    engine::Ref<engine::RectTransform> stickHolder;
    engine::Ref<engine::Image> arrowImage;

    static void Describe(engine::Schema<FloatingJoystick>& s) {
        s.Field("movementRange", &FloatingJoystick::movementRange);
        s.Field("handle", &FloatingJoystick::handle);
        s.Field("directionIndicator", &FloatingJoystick::directionIndicator);
        s.Field("inputRect", &FloatingJoystick::inputRect);
        s.Field("stickHolder", &FloatingJoystick::stickHolder);
        s.Field("arrowImage", &FloatingJoystick::arrowImage);
    }

    engine::Vector2 Direction() const { return direction_; }
    void SetDirection(engine::Vector2 direction) { direction_ = direction; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Releases the stick with no pointer behind it, as when input is reset.
    void OnPointerUp();

protected:
    void Awake() override;

private:
    engine::Vector2 LocalPoint(const engine::PointerEventData& eventData) const;

    engine::Vector2 startPos_;
    engine::Vector2 pointerDownPos_;
    engine::Vector2 direction_;
};

}  // namespace game
