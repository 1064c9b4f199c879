#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

// Turns an interface element by dragging, within optional limits, easing back on release and
// optionally turning by itself while not held. Angles are read signed, in (-180, 180], so a
// limit holds on both sides of the rest pose.
class UIRotatingElement final : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> target;
    float rotationSpeed = 1.0F;
    bool allowVertical = false;
    float limitVertical = -1.0F;  // degrees either way; negative: no limit
    bool allowHorizontal = false;
    float limitHorizontal = -1.0F;
    bool autoRotateHorizontal = false;
    float autoRotateHorizontalSpeed = 0.0F;  // degrees per second
    bool autoRotateVertical = false;
    float autoRotateVerticalSpeed = 0.0F;

    engine::Event<> OnDragStarted;
    engine::Event<> OnDragEnded;

    static void Describe(engine::Schema<UIRotatingElement>& s);

    engine::Tween Spin(float angle, float duration);
    void ResetRotation();
    void OnRotatingStart();
    void OnRotatingEnd();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool Rotating() const { return rotating_; }
    const engine::Vector3& InitialRotation() const { return initialRotation_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Rotate(const engine::Vector2& delta);
    void StopTweens();

    bool invertedYRotation_ = false;
    bool rotating_ = false;
    engine::Vector2 lastDelta_;
    engine::Vector3 initialRotation_;
    engine::Vector3 lastRotation_;
};

}  // namespace game
