#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class ISounds;
class Pressure;

// A gauge's valve: dragging turns the wheel, and each turn's sense drives the gauge (clockwise
// raises the pressure).
class PressurePointerHandler : public engine::Component,
                               public engine::IInjectable,
                               public engine::IPointerDownHandler,
                               public engine::IDragHandler,
                               public engine::IBeginDragHandler,
                               public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> innerWheel;
    engine::Ref<engine::RectTransform> indicator;

    engine::Event<> OnMouseDown;

    static void Describe(engine::Schema<PressurePointerHandler>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    void Setup(Pressure* pressure);
    // The valve turned to these local Euler angles, in degrees.
    void Rotate(const engine::Vector3& eulerAngles);
    // -1 for a counter-clockwise turn since the last call, +1 clockwise, 0 for none or the
    // first call.
    float GetRotationDirection(float currentZAngle);
    // Hides the valve marker: the gauge is done.
    void Complete();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

private:
    bool IsDone() const;
    bool Project(const engine::PointerEventData& eventData, engine::Quaternion& look) const;

    float previousZAngle_ = 0.0F;
    bool isFirstFrame_ = true;
    engine::Quaternion dragStartRotation_ = engine::Quaternion::identity;
    engine::Quaternion dragStartInverseRotation_ = engine::Quaternion::identity;
    Pressure* pressure_ = nullptr;
    ISounds* sounds_ = nullptr;
};

}  // namespace game
