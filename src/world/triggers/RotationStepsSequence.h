#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/world/IRotationStepsSequence.h"

namespace game {

// A puzzle piece that turns through `steps` (local Euler angles, degrees), one per Rotate,
// starting again after the last. A Rotate while a turn runs is refused: its callback never runs.
class RotationStepsSequence : public engine::Component, public IRotationStepsSequence {
public:
    std::vector<engine::Vector3> steps;
    float rotationDuration = 0.5F;

    static void Describe(engine::Schema<RotationStepsSequence>& s);

    void Rotate(std::function<void()> onComplete) override;
    bool IsRotating() const { return turn_.IsActive(); }
    int CurrentStep() const { return currentStep_; }

protected:
    void OnDestroy() override;

private:
    int currentStep_ = 0;
    engine::Tween turn_;
};

}  // namespace game
