#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "ui/world/FloatingTextInfo.h"

namespace game {

// A text that fades in with a pulse of its size over a fixed point above its target; healing
// and power-up messages use it, so two shown together overlap.
class FloatingPulseInfo : public FloatingTextInfo {
public:
    static constexpr float kPulseHeight = 3.3F;

    engine::AnimationCurve transformCurve;
    float textSize = 1.0F;

    static void Describe(engine::Schema<FloatingPulseInfo>& s);

protected:
    // The amount as the default number format writes it: "12.5", "20".
    static std::string DefaultNumber(float amount);

    void Animate(float lifetime) override;
    engine::Vector3 StartOffset() const override { return {0.0F, kPulseHeight, 0.0F}; }
    // Runs as the pulse starts.
    virtual void OnPulseStarted() {}
};

}  // namespace game
