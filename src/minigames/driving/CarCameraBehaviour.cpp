/*
 * Moves the camera a share of the way towards a point derived from the car's position, the
 * inherited offset and the road centre that CarMovement recorded. Without a car it stays where it
 * is.
 */
#include "minigames/driving/CarCameraBehaviour.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "minigames/driving/CarMovement.h"

namespace game {

void CarCameraBehaviour::Describe(engine::Schema<CarCameraBehaviour>& s) {
    s.Base<CameraBehaviour>();
    s.Field("carMovement", &CarCameraBehaviour::carMovement);
    s.Field("positionFocusWeigthZ", &CarCameraBehaviour::positionFocusWeigthZ);
}

void CarCameraBehaviour::UpdateTargetFollowing() {
    const CarMovement* car = carMovement.Get();
    if (car == nullptr) {
        return;
    }
    const engine::Vector3 at = car->transform()->Position();
    const engine::Vector3 offset = GetPositionOffset();
    const float center = car->RoadCenter();
    // Only the distance from the road centre is weighted. With a centre of 10, a car at z 14 and a
    // weight of 0.5, the target is z 12 plus the offset.
    const engine::Vector3 target(at.x + offset.x, at.y + offset.y,
                                 center + (at.z - center) * positionFocusWeigthZ + offset.z);
    // The clamp makes a long frame land on the target instead of overshooting it.
    const float t = std::clamp(engine::Time::DeltaTime() * PositionSmoothing(), 0.0f, 1.0f);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->Position(), target, t));
}

}  // namespace game
