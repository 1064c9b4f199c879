/*
 * Wraps the difference of two angles, then forces it into the step's sense.
 */
#include "world/triggers/RotationSequenceStep.h"

#include <algorithm>
#include <cmath>

namespace game {

float TurnToStep(float heading, const RotationSequenceStep& step) {
    float turn = step.angle - heading;
    // From 350 to 10 the difference of -340 wraps to 20: clockwise keeps 20, counterclockwise
    // makes it -340.
    turn = std::clamp(turn - std::floor(turn / 360.0F) * 360.0F, 0.0F, 360.0F);
    if (turn > 180.0F) {
        turn -= 360.0F;
    }
    if (step.direction == RotationSequenceStepDirection::Clockwise && turn < 0.0F) {
        turn += 360.0F;
    } else if (step.direction == RotationSequenceStepDirection::Counterclockwise && turn > 0.0F) {
        turn -= 360.0F;
    }
    return turn;
}

}  // namespace game
