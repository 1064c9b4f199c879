#pragma once

#include <functional>
#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/audiofx/CameraFollowSequenceElement.h"

namespace game {

class ICameraBehaviour;
class IInputService;

// The camera's scripted shots as routines for the shared runner: the camera child's depth
// over a curve, a pan to a point of interest and back, and a follow sequence.
namespace CameraShots {

// Each frame below the curve's last key time the camera child's local z follows the curve;
// then it is 0. Nothing for a last key at 0 or before.
engine::Routine AnimateCameraDepth(engine::Ref<engine::Transform> cameraChild,
                                   engine::AnimationCurve curve);

// Input off, wait the config's delay, follow `followTarget` until in range, hold, then follow
// the previous target with its config again (the player without one) and turn input on. `onEnd`
// runs last, also when the camera is gone on the way.
engine::Routine Pan(engine::Ref<engine::Transform> followTarget, CameraFollowTargetConfig config,
                    engine::Ref<engine::Transform> previousTarget,
                    const CameraFollowTargetConfig* previousConfig, IInputService& input,
                    std::function<void()> onEnd);

// The player stops and input is off; each shot waits its delay, follows its target until in
// range (checked at once, then each frame) and holds; then input is on and the camera follows
// the player again.
engine::Routine FollowSequence(std::vector<CameraFollowSequenceElement> sequence,
                               IInputService& input);

}  // namespace CameraShots
}  // namespace game
