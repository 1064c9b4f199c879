#pragma once

#include "engine/math/Vector3.h"

// Geometric tests on the ground plane (x and z).
namespace game::CustomPhysics {

// Points 1 to 4 are the corners A, B, C, D in order around the rectangle; the point is inside
// when it lies on the inner side of all four sides (edges count as inside).
bool PointIntersectsRotatedRectangle(const engine::Vector3& rectanglePoint1Position,
                                     const engine::Vector3& rectanglePoint2Position,
                                     const engine::Vector3& rectanglePoint3Position,
                                     const engine::Vector3& rectanglePoint4Position,
                                     float pointToCheckX, float pointToCheckZ);

}  // namespace game::CustomPhysics
