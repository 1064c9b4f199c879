#pragma once

#include "engine/schema/Schema.h"

namespace game {

enum class RotationSequenceStepDirection { Clockwise = 0, Counterclockwise = 1 };

// A heading about the vertical axis, in degrees, and the sense the turn to it must go.
struct RotationSequenceStep {
    float angle = 0.0F;
    RotationSequenceStepDirection direction = RotationSequenceStepDirection::Clockwise;

    static void Describe(engine::Schema<RotationSequenceStep>& s) {
        s.Field("angle", &RotationSequenceStep::angle);
        s.Field("direction", &RotationSequenceStep::direction);
    }
};

// The signed turn, in degrees, from `heading` to the step in its sense: clockwise in [0, 360),
// counterclockwise in (-360, 0]; a step already reached gives 0.
float TurnToStep(float heading, const RotationSequenceStep& step);

}  // namespace game
