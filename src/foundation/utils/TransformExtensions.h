#pragma once

#include <array>

#include "engine/camera/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace engine

// Routine work with scene transforms, positions, layers and value ranges.
namespace game::Extensions {

void ResetLocal(engine::Transform& transform);
engine::Vector3 GetPositionOffset(const engine::Transform& transform, float offsetX = 0.0f,
                                  float offsetY = 0.0f, float offsetZ = 0.0f);
// One coordinate of the world position (or of the local one), the other two kept.
void SetXPosition(engine::Transform& transform, float value, bool local = false);
void SetYPosition(engine::Transform& transform, float value, bool local = false);
void SetZPosition(engine::Transform& transform, float value, bool local = false);

engine::Vector3 AddX(engine::Vector3 position, float value);
engine::Vector3 AddY(engine::Vector3 position, float value);
engine::Vector3 AddZ(engine::Vector3 position, float value);
engine::Vector3 SetX(engine::Vector3 position, float value);
engine::Vector3 SetY(engine::Vector3 position, float value);
engine::Vector3 SetZ(engine::Vector3 position, float value);

// Whole degrees in [0, 360) for x, y and z, drawn in that order; the argument is not read.
engine::Quaternion RandomEuler(const engine::Quaternion& ignored);

// The object and every descendant, depth first.
void SetLayerRecursively(engine::GameObject& object, int newLayer);
// A layer mask is a bit set of layers 0..31.
bool Contains(int layerMask, int layer);
// The layer of a single-bit mask; an empty mask (or anything outside 0..31) gives 0.
int LayerMaskToLayer(int layerMask);

void DestroyAllChildren(engine::GameObject& object);
void DestroyAllChildren(engine::Transform& transform);
// The object of the component's parent transform; nullptr for a root.
engine::GameObject* Parent(const engine::Component& component);

// Whether a small cube at the transform's position is inside the camera's view. False without a
// camera.
bool IsOnScreen(const engine::Camera* camera, const engine::Transform& transform);
// The same test against a camera's frustum planes, for many transforms under one view.
bool IsOnScreen(const std::array<engine::Plane, 6>& frustum, const engine::Transform& transform);

// A range is (min, max) in x and y, both ends included.
inline float Min(engine::Vector2 range) {
    return range.x;
}
inline float Max(engine::Vector2 range) {
    return range.y;
}
bool InRange(engine::Vector2 range, float value);

}  // namespace game::Extensions
