/*
 * Works out the local value a pose would give, compares it with the one held and calls the setter
 * only on a difference. World positions and rotations are first brought into the parent's space.
 */
#include "engine/scene/PoseIfChanged.h"

#include <cstring>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    // Compares bytes, not values: 0.0 and -0.0 count as different, while a NaN equals one with the
    // same bits.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool PlaceIfMoved(Transform& transform, const Vector3& position) {
    const Transform* parent = transform.Parent();
    return PlaceLocallyIfMoved(
        transform, parent == nullptr ? position : parent->InverseTransformPoint(position));
}

bool PlaceLocallyIfMoved(Transform& transform, const Vector3& localPosition) {
    if (SameBits(localPosition, transform.LocalPosition())) {
        return false;
    }
    transform.SetLocalPosition(localPosition);
    return true;
}

bool TurnIfTurned(Transform& transform, const Quaternion& rotation) {
    const Transform* parent = transform.Parent();
    const Quaternion local =
        parent == nullptr ? rotation : Quaternion::Inverse(parent->Rotation()) * rotation;
    // Normalized for the comparison, so (0, 0, 0, 2) matches a held (0, 0, 0, 1) and sets nothing.
    if (SameBits(local.Normalized(), transform.LocalRotation())) {
        return false;
    }
    transform.SetLocalRotation(local);
    return true;
}

bool ScaleIfScaled(Transform& transform, const Vector3& localScale) {
    if (SameBits(localScale, transform.LocalScale())) {
        return false;
    }
    transform.SetLocalScale(localScale);
    return true;
}

}  // namespace engine
