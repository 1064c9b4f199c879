#pragma once

#include <vector>

#include "foundation/contracts/objectives/ICinematicState.h"

namespace engine {
class Transform;
}

namespace game {

class ICameraBehaviour;
struct CameraFollowTargetConfig;
struct CameraFollowSequenceElement;
class Objective;

// Cinematics and camera pans.
class ICinematicsService : public ICinematicState {
public:
    virtual ~ICinematicsService() = default;
    // Pans the camera from the player to the objective's target; calls the objective's
    // OnCameraPanned on arrival and OnCameraReturned when back. Nothing while a pan runs.
    virtual void PlayObjectiveCameraPan(ICameraBehaviour* camera, Objective& objective,
                                        const CameraFollowTargetConfig& config) = 0;
    // A camera pan is under way; the objective panel ignores presses meanwhile.
    virtual bool IsCameraPanning() const { return false; }
    // True while a pan runs whose config does not force offset areas on.
    virtual bool IgnoreCameraOffsetArea() const = 0;
    // Pans the camera to `followTarget`, holds, and returns it to what it followed before.
    // Nothing while a pan runs or without a camera.
    virtual void PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                               const CameraFollowTargetConfig& config) = 0;
    // Plays the shots in order with the player's input off, then follows the player again.
    virtual void PlayCameraFollowSequence(
        const std::vector<CameraFollowSequenceElement>& sequence) = 0;
};

}  // namespace game
