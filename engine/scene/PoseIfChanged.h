#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// Setting a pose marks the transform and everything below it moved, even when the value is the
// one it holds; a pose set every frame to where it already is would keep whole trees moving.
// Each works the local value out as the setter does and sets it only when it differs bit for
// bit from the one held. Whether it was set.
bool PlaceIfMoved(Transform& transform, const Vector3& position);
bool PlaceLocallyIfMoved(Transform& transform, const Vector3& localPosition);
bool TurnIfTurned(Transform& transform, const Quaternion& rotation);
bool ScaleIfScaled(Transform& transform, const Vector3& localScale);

}  // namespace engine
