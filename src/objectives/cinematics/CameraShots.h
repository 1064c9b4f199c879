#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/audiofx/CameraFollowSequenceElement.h"

namespace game {

class ICameraBehaviour;
class IInputService;

// The camera's scripted shots as routines for the shared runner: the camera child's depth
// over a curve and a follow sequence.
namespace CameraShots {

// Each frame below the curve's last key time the camera child's local z follows the curve;
// then it is 0. Nothing for a last key at 0 or before.
engine::Routine AnimateCameraDepth(engine::Ref<engine::Transform> cameraChild,
                                   engine::AnimationCurve curve);

// The player stops and input is off; each shot waits its delay, follows its target until in
// range (checked at once, then each frame) and holds; then input is on and the camera follows
// the player again.
engine::Routine FollowSequence(std::vector<CameraFollowSequenceElement> sequence,
                               IInputService& input);

}  // namespace CameraShots
}  // namespace game
