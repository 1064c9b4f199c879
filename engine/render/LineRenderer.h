#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline through world-space points, its width scaled by a multiplier and its colour
// running from the start colour to the end colour.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vector3>& Positions() const { return positions_; }
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Refused (logged) for an index outside the points.
    bool SetPosition(int index, const Vector3& position);

    float WidthMultiplier() const { return widthMultiplier_; }
    // Negative or non-finite multipliers are refused with a logged error.
    void SetWidthMultiplier(float multiplier);
    const Color& StartColor() const { return startColor_; }
    const Color& EndColor() const { return endColor_; }
    void SetColors(const Color& start, const Color& end);

    Bounds WorldBounds() const override;

private:
    std::vector<Vector3> positions_;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
};

}  // namespace engine
