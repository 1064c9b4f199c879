#pragma once

#include "audiofx/camera/CameraBehaviour.h"

namespace game {

class CarMovement;

// The driving scenes' game camera: it follows the car along the road and only part of the
// way across it, so the road stays in view while the car swerves.
class CarCameraBehaviour : public CameraBehaviour {
public:
    engine::Ref<CarMovement> carMovement;  // set in the scene
    float positionFocusWeigthZ = 0.5f;

    static void Describe(engine::Schema<CarCameraBehaviour>& s);

protected:
    void UpdateTargetFollowing() override;
};

}  // namespace game
