#pragma once

#include "engine/math/Vector3.h"

namespace game::Helper {

// A circle of numSegments straight debug lines around pos, in the plane perpendicular to
// normal. A zero or non-finite normal, a negative or non-finite radius or fewer than three
// segments draw nothing (logged).
void DrawGizmosCircle(const engine::Vector3& pos, const engine::Vector3& normal, float radius,
                      int numSegments = 36);

}  // namespace game::Helper
