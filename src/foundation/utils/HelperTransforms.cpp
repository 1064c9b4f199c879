/*
 * Turns transforms about the vertical axis, makes random rotations and projects world points onto
 * a canvas. Turning measures the remaining angle first and converts a step in degrees into a slerp
 * fraction.
 */
#include "foundation/utils/HelperTransforms.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/RectExtensions.h"

namespace game::Helper {
namespace {

constexpr float SAME_ROTATION_DOT = 0.999999f;
constexpr float RAD_TO_DEG = 57.29577951308232f;

float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::fabs(engine::Quaternion::Dot(a, b));
    // Differences below roughly 0.16 degrees count as none, which also keeps LookAtLerp from
    // dividing by a zero angle.
    if (dot > SAME_ROTATION_DOT) {
        return 0.0f;
    }
    return 2.0f * std::acos(std::min(dot, 1.0f)) * RAD_TO_DEG;
}

}  // namespace

void LookAtLerp(engine::Transform& transform, const engine::Vector3& targetPosition, float t) {
    const engine::Vector3 look =
        engine::Quaternion::LookRotation(targetPosition - transform.Position(), engine::Vector3::up)
            .EulerAngles();
    // Keeps only the yaw, so a target above or below causes no tilt.
    const engine::Quaternion wanted = engine::Quaternion::Euler(0.0f, look.y, 0.0f);
    const engine::Quaternion current = transform.Rotation();
    const float angle = AngleBetween(current, wanted);
    if (angle == 0.0f) {
        transform.SetRotation(wanted);
        return;
    }
    // With 90 degrees left and t = 10 the fraction is 1/9, a turn of 10 degrees. The cap at 1
    // prevents overshooting.
    transform.SetRotation(engine::Quaternion::Slerp(current, wanted, std::min(1.0f, t / angle)));
}

engine::Quaternion RandomRotation(float minRange) {
    // Separate statements fix the order of the draws; as call arguments their order would be
    // unspecified.
    const float x = engine::Random::Range(-180.0f, 180.0f) + minRange;
    const float y = engine::Random::Range(-180.0f, 180.0f) + minRange;
    const float z = engine::Random::Range(-180.0f, 180.0f) + minRange;
    return engine::Quaternion::Euler(x, y, z);
}

engine::Vector2 ConvertWorldPositionToCanvasPosition(
    const engine::Camera* camera, const engine::Vector3& worldPosition,
    const engine::RectTransform& canvasRectTransform) {
    if (camera == nullptr) {
        // Zero is also the canvas centre, so callers cannot tell a missing camera from a centred
        // point.
        return engine::Vector2::zero;
    }
    return Extensions::detail::ViewportToCanvas(camera->WorldToViewportPoint(worldPosition),
                                                canvasRectTransform.SizeDelta());
}

}  // namespace game::Helper
