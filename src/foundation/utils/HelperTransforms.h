#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

// Turning towards targets, random rotations and gameplay-camera projections.
namespace game::Helper {

// Turns about the vertical axis towards the target by at most t degrees.
void LookAtLerp(engine::Transform& transform, const engine::Vector3& targetPosition, float t);
// x, y and z each a draw from [-180, 180] plus minRange, drawn in that order.
engine::Quaternion RandomRotation(float minRange = 0.0f);
// The world position on the canvas rectangle, relative to its centre, seen by the camera; zero
// without one.
engine::Vector2 ConvertWorldPositionToCanvasPosition(
    const engine::Camera* camera, const engine::Vector3& worldPosition,
    const engine::RectTransform& canvasRectTransform);

}  // namespace game::Helper
