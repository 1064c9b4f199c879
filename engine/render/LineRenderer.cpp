/*
 * Guards edits to a polyline's points and width, and computes the box around the points.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

bool LineRenderer::SetPosition(int index, const Vector3& position) {
    // The negative test comes first, and it also keeps the cast to size_t below from wrapping to a
    // huge index.
    if (index < 0 || index >= PositionCount()) {
        log::Error("LineRenderer on \"" + Name() + "\": no point " + std::to_string(index) +
                   " of " + std::to_string(PositionCount()));
        return false;
    }
    positions_[static_cast<std::size_t>(index)] = position;
    return true;
}

void LineRenderer::SetWidthMultiplier(float multiplier) {
    if (!std::isfinite(multiplier) || multiplier < 0.0f) {
        log::Error("LineRenderer on \"" + Name() + "\": refused width multiplier " +
                   std::to_string(multiplier));
        return;
    }
    widthMultiplier_ = multiplier;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    startColor_ = start;
    endColor_ = end;
}

Bounds LineRenderer::WorldBounds() const {
    if (positions_.empty()) {
        // Without points the bounds shrink to zero size at the object's own position.
        return Bounds(transform()->Position(), Vector3::zero);
    }
    // Starts from the first point, not the origin: points at x 3 and 5 give a box from 3 to 5, not
    // from 0.
    Bounds bounds(positions_.front(), Vector3::zero);
    for (const Vector3& point : positions_) {
        bounds.Encapsulate(point);
    }
    return bounds;
}

}  // namespace engine
