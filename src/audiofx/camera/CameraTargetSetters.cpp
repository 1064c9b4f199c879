/*
 * Hands the camera's follow target over after a wait. SetCameraTarget returns at once, and the
 * scheduled callback does the work when the delay has passed.
 */
#include "audiofx/camera/CameraTargetSetters.h"

#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/Async.h"

namespace game {

void DelayedCameraTargetSetter::Describe(engine::Schema<DelayedCameraTargetSetter>& s) {
    s.Base<AbstractCameraTargetSetter>();
    s.Field("followTarget", &DelayedCameraTargetSetter::followTarget);
    s.Field("followTargetConfig", &DelayedCameraTargetSetter::followTargetConfig);
    s.Field("delay", &DelayedCameraTargetSetter::delay);
}

void DelayedCameraTargetSetter::SetCameraTarget() {
    // Only the delay is read now. Target and config are read when the callback fires, so changes
    // made during the wait count.
    Async::Delay(delay, [self = engine::Ref<DelayedCameraTargetSetter>(this)] {
        DelayedCameraTargetSetter* setter = self.Get();
        ICameraBehaviour* camera = ICameraBehaviour::Instance();
        if (setter == nullptr || camera == nullptr || setter->followTarget.Get() == nullptr) {
            return;
        }
        camera->SetFollowTarget(*setter->followTarget.Get(), setter->followTargetConfig.Get(),
                                false, false, false);
    });
}

}  // namespace game
