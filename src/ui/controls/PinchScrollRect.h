#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/schema/Schema.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// A scroll rect that scrolls with one finger and, with two, stops scrolling and reports a
// smoothed zoom amount for each frame a finger moves (positive while they move apart).
class PinchScrollRect : public engine::ScrollRect {
public:
    static constexpr float PINCH_ZOOM_SENSITIVITY = 1.0F;
    static constexpr float PINCH_ZOOM_TRESHOLD = 2.0F;  // screen pixels

    engine::Event<float> OnZoomDeltaChanged;

    ~PinchScrollRect() override;
    // The scroll rect's settings are not in scene files.
    static void Describe(engine::Schema<PinchScrollRect>&) {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void ZoomStep();

    float lastDeltaMagnitude_ = 0.0F;
    engine::Vector2 touchZeroOrigin_;
    engine::Vector2 touchOneOrigin_;
};

}  // namespace game
