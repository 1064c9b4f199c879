#pragma once

namespace game {

class ICameraBehaviour;
class CameraFollowTargetConfig;
class Objective;

// Cinematics and camera pans.
class ICinematicsService {
public:
    virtual ~ICinematicsService() = default;
    // Pans the camera from the player to the objective's target; calls the objective's
    // OnCameraPanned on arrival and OnCameraReturned when back. Nothing while a pan runs.
    virtual void PlayObjectiveCameraPan(ICameraBehaviour* camera, Objective& objective,
                                        const CameraFollowTargetConfig& config) = 0;
};

}  // namespace game
