/*
 * Checks a light's range, derives its bounds from it and moves the light to its follow target.
 */
#include "engine/render/Light.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Light::SetRange(float range) {
    if (!std::isfinite(range) || range < 0.0f) {
        log::Error("Light on \"" + Name() + "\": refused range " + std::to_string(range));
        return;
    }
    range_ = range;
}

Bounds Light::LocalBounds() const {
    // The size is twice the range: range 10 gives 20 along each axis, reaching 10 either side.
    return Bounds(Vector3::zero, Vector3::one * (2.0f * range_));
}

void Light::LateUpdate() {
    if (const Transform* target = follow_.Get()) {
        transform()->SetPosition(target->Position());
    }
}

}  // namespace engine
