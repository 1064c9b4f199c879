/*
 * Projects screen points onto the plane of a UI rectangle by casting a ray and intersecting it
 * with that plane. The functions build on one another: the containment test asks for the local
 * point, which asks for the world point, so a failed intersection travels up the chain as false.
 * No state is kept between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    return camera == nullptr ? Vector2(world) : Vector2(camera->WorldToScreenPoint(world));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector3& world) {
    const Ray ray = camera == nullptr ? Ray(Vector3(screenPoint), Vector3::forward)
                                      : camera->ScreenPointToRay(Vector3(screenPoint));
    const Vector3 normal = rect.Rotation() * Vector3::back;
    // Near zero the ray runs along the plane, and the division below would blow up.
    const float facing = Vector3::Dot(ray.Direction(), normal);
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    // For an unrotated rectangle 5 units ahead, the dot product is -5 and facing is -1, giving a
    // distance of 5.
    const float distance = Vector3::Dot(rect.Position() - ray.Origin(), normal) / facing;
    // An overlay ray has no eye behind it, so a rectangle at negative depth still counts as hit.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    local = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect area = rect.GetRect();
    // Edges are inclusive, so a point on the border shared by two rectangles is inside both.
    return local.x >= area.XMin() && local.x <= area.XMax() && local.y >= area.YMin() &&
           local.y <= area.YMax();
}

}  // namespace engine
