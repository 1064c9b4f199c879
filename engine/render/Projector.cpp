/*
 * Keeps a projector's size, aspect ratio and material, passing both numbers through one shared
 * check that leaves the old value in place when it refuses.
 */
#include "engine/render/Projector.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Refused(const Projector& projector, const char* what, float value) {
    // Zero passes; NaN and infinity fail isfinite.
    if (std::isfinite(value) && value >= 0.0f) {
        return false;
    }
    log::Error("Projector on \"" + projector.Name() + "\": refused " + what + " " +
               std::to_string(value));
    return true;
}

}  // namespace

void Projector::SetOrthographicSize(float size) {
    if (!Refused(*this, "orthographic size", size)) {
        orthographicSize_ = size;
    }
}

void Projector::SetAspectRatio(float aspect) {
    if (!Refused(*this, "aspect ratio", aspect)) {
        aspectRatio_ = aspect;
    }
}

void Projector::SetMaterial(const std::shared_ptr<Material>& material) {
    SetSharedMaterial(material ? material->Copy() : nullptr);
}

Bounds Projector::LocalBounds() const {
    // The size is half the box's height: size 10 with aspect 2 gives 40 wide by 20 high, flat in
    // z.
    return Bounds(Vector3::zero,
                  Vector3(2.0f * orthographicSize_ * aspectRatio_, 2.0f * orthographicSize_, 0.0f));
}

}  // namespace engine
