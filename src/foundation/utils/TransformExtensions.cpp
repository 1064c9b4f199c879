/*
 * Small free functions over engine transforms, vectors, layers and cameras, none of which keeps
 * state between calls. The per-axis setters and adders all go through two private helpers that
 * index a vector by axis number, 0 for x, 1 for y and 2 for z. Functions taking a Transform change
 * the scene object itself, while those taking a Vector3 work on a copy and return it.
 */
#include "foundation/utils/TransformExtensions.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game::Extensions {
namespace {

// Reads the whole position, replaces one coordinate and writes it back in the same space it was
// read from; mixing the two spaces would shift the other two axes under a moved or rotated parent.
void SetAxis(engine::Transform& transform, int axis, float value, bool local) {
    engine::Vector3 position = local ? transform.LocalPosition() : transform.Position();
    position[axis] = value;
    if (local) {
        transform.SetLocalPosition(position);
    } else {
        transform.SetPosition(position);
    }
}

// The vector comes in by value, so the caller's own stays as it was and only the result carries
// the change.
engine::Vector3 WithAxis(engine::Vector3 position, int axis, float value, bool add) {
    position[axis] = add ? position[axis] + value : value;
    return position;
}

constexpr float ON_SCREEN_CUBE_EDGE = 0.02f;

}  // namespace

void ResetLocal(engine::Transform& transform) {
    transform.ResetLocal();
}

engine::Vector3 GetPositionOffset(const engine::Transform& transform, float offsetX, float offsetY,
                                  float offsetZ) {
    return transform.Position() + engine::Vector3(offsetX, offsetY, offsetZ);
}

void SetXPosition(engine::Transform& transform, float value, bool local) {
    SetAxis(transform, 0, value, local);
}
void SetYPosition(engine::Transform& transform, float value, bool local) {
    SetAxis(transform, 1, value, local);
}
void SetZPosition(engine::Transform& transform, float value, bool local) {
    SetAxis(transform, 2, value, local);
}

engine::Vector3 AddX(engine::Vector3 position, float value) {
    return WithAxis(position, 0, value, true);
}
engine::Vector3 AddY(engine::Vector3 position, float value) {
    return WithAxis(position, 1, value, true);
}
engine::Vector3 AddZ(engine::Vector3 position, float value) {
    return WithAxis(position, 2, value, true);
}
engine::Vector3 SetX(engine::Vector3 position, float value) {
    return WithAxis(position, 0, value, false);
}
engine::Vector3 SetY(engine::Vector3 position, float value) {
    return WithAxis(position, 1, value, false);
}
engine::Vector3 SetZ(engine::Vector3 position, float value) {
    return WithAxis(position, 2, value, false);
}

engine::Quaternion RandomEuler(const engine::Quaternion&) {
    // Three separate statements fix the draw order x, y, z; C++ leaves the evaluation order of
    // function arguments open, so drawing inside the call could swap the axes for the same seed.
    const int x = engine::Random::Range(0, 360);
    const int y = engine::Random::Range(0, 360);
    const int z = engine::Random::Range(0, 360);
    return engine::Quaternion::Euler(static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(z));
}

void SetLayerRecursively(engine::GameObject& object, int newLayer) {
    object.SetLayerRecursively(newLayer);
}

bool Contains(int layerMask, int layer) {
    // Wraps any layer number into 0..31, since shifting by 32 or more, or by a negative count, is
    // undefined. C++ keeps the sign in a remainder, hence the added 32: 33 gives 1, and -1 gives
    // (-1 + 32) % 32 = 31.
    const unsigned bit = static_cast<unsigned>(((layer % 32) + 32) % 32);
    return (static_cast<unsigned>(layerMask) & (1u << bit)) != 0;
}

int LayerMaskToLayer(int layerMask) {
    // The mask as the unsigned bit pattern, so bit 31 reads as layer 31, not a negative value.
    const double value = static_cast<double>(static_cast<unsigned>(layerMask));
    // log2 of zero is minus infinity, so the empty mask must leave before the rounding.
    if (value <= 0.0) {
        return 0;
    }
    // For one set bit the logarithm is the bit's index: mask 8 gives log2(8) = 3.
    const int layer = engine::Mathf::RoundToInt32(std::log2(value));
    return layer >= 0 && layer <= 31 ? layer : 0;
}

void DestroyAllChildren(engine::GameObject& object) {
    DestroyAllChildren(*object.transform());
}

void DestroyAllChildren(engine::Transform& transform) {
    // Destroying takes a child out of its parent at once, so take the first until none is left.
    while (transform.ChildCount() > 0) {
        transform.GetChild(0)->gameObject()->Destroy();
    }
}

engine::GameObject* Parent(const engine::Component& component) {
    engine::Transform* parent = component.transform()->Parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

bool IsOnScreen(const engine::Camera* camera, const engine::Transform& transform) {
    // The null test runs first, so the frustum is read only from a camera that exists.
    return camera != nullptr && IsOnScreen(camera->FrustumPlanes(), transform);
}

bool IsOnScreen(const std::array<engine::Plane, 6>& frustum, const engine::Transform& transform) {
    const engine::Vector3 edge(ON_SCREEN_CUBE_EDGE, ON_SCREEN_CUBE_EDGE, ON_SCREEN_CUBE_EDGE);
    return engine::Camera::TestPlanesAABB(frustum, engine::Bounds(transform.Position(), edge));
}

// For the range (1, 3), 1 and 3 are inside and 3.5 is not. A range whose x exceeds its y contains
// nothing, and NaN is never inside.
bool InRange(engine::Vector2 range, float value) {
    return range.x <= value && value <= range.y;
}

}  // namespace game::Extensions
