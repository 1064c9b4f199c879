/*
 * Tests rectangles against points and each other and lists their corners, working through the
 * sign-aware edge getters so negative sizes behave.
 */
#include "engine/math/Rect.h"

namespace engine {

// Half-open edges give a point on a shared border to one neighbour; a zero-sized rectangle
// contains nothing.
bool Rect::Contains(Vector2 point) const {
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
}

std::array<Vector2, 4> Rect::Corners() const {
    const float left = XMin();
    const float right = XMax();
    const float bottom = YMin();
    const float top = YMax();
    return {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}};
}

}  // namespace engine
