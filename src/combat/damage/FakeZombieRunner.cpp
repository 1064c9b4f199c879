/*
 * Moves a figure along a list of offsets with linear tweens, driven by a coroutine that has no end
 * of its own. Start records the origin and gives Run its own copy of the path, Run waits out each
 * leg frame by frame, and OnDestroy stops the routine through the same runner. Construct has to
 * come before Start: without a runner at that moment the figure stays where it is.
 */
#include "combat/damage/FakeZombieRunner.h"

#include <algorithm>

#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/frame/ICoroutineRunner.h"

namespace game {

void FakeZombieRunner::Describe(engine::Schema<FakeZombieRunner>& s) {
    s.Field("path", &FakeZombieRunner::path);
    s.Field("runSpeedMultiplier", &FakeZombieRunner::runSpeedMultiplier);
    s.Field("rotationSpeed", &FakeZombieRunner::rotationSpeed);
}

void FakeZombieRunner::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &FakeZombieRunner::Construct);
}

void FakeZombieRunner::Start() {
    originPosition_ = transform()->Position();
    if (coroutineRunner_ != nullptr && !path.empty()) {
        routine_ = coroutineRunner_->StartCoroutine(Run(path), true);
    }
}

void FakeZombieRunner::OnDestroy() {
    if (coroutineRunner_ != nullptr && !routine_.Empty()) {
        coroutineRunner_->Stop(routine_);
    }
}

// One pass along the points, then the way back, for ever.
engine::Routine FakeZombieRunner::Run(std::vector<engine::Vector3> points) {
    for (;;) {
        for (const engine::Vector3& point : points) {
            engine::Transform& self = *transform();
            // Points are measured from the recorded start, not from the previous point: origin
            // (10, 0, 0) and point (0, 0, 5) give (10, 0, 5).
            const engine::Vector3 target = originPosition_ + point;
            const engine::Vector3 heading = target - self.Position();
            const float duration = heading.Magnitude() * runSpeedMultiplier;
            engine::Tween leg =
                engine::DoMove(self, target, duration).SetEase(engine::Ease::Linear);
            // A leg of zero length has no direction to look along, so it gets no turning.
            if (heading.SqrMagnitude() > 0.0F) {
                leg.OnUpdate([this, heading] {
                    engine::Transform& figure = *transform();
                    const engine::Quaternion turned = engine::Quaternion::Slerp(
                        figure.Rotation(), engine::Quaternion::LookRotation(heading),
                        engine::Time::DeltaTime() * rotationSpeed);
                    figure.SetRotation(turned);
                });
            }
            while (leg.IsActive()) {
                co_yield engine::NextFrame();
            }
        }
        // Turning the list round makes the next pass begin at the point just reached: A, B, C is
        // followed by C, B, A, whose first leg has no length.
        std::reverse(points.begin(), points.end());
    }
}

}  // namespace game
