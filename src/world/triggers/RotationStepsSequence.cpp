#include "world/triggers/RotationStepsSequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void RotationStepsSequence::Describe(engine::Schema<RotationStepsSequence>& s) {
    s.Implements<IRotationStepsSequence>();
    s.Field("steps", &RotationStepsSequence::steps);
    s.Field("rotationDuration", &RotationStepsSequence::rotationDuration);
}

void RotationStepsSequence::Rotate(std::function<void()> onComplete) {
    if (steps.empty()) {
        engine::log::Error("[RotationStepsSequence] " + gameObject()->Name() +
                           " has no rotation steps; it does not turn");
        return;
    }
    if (turn_.IsActive()) {
        return;
    }
    currentStep_ = (currentStep_ + 1) % static_cast<int>(steps.size());
    turn_ = engine::DoLocalRotate(*transform(), steps[static_cast<size_t>(currentStep_)],
                                  std::max(rotationDuration, 0.0F))
                .SetTarget(*this)
                .OnComplete([done = std::move(onComplete)] {
                    if (done) {
                        done();
                    }
                });
}

void RotationStepsSequence::OnDestroy() {
    turn_.Kill();
}

}  // namespace game
