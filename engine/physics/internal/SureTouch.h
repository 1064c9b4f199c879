#pragma once

#include "engine/physics/internal/TouchShape.h"

namespace engine::physics_detail {

enum class Touch { Yes, No, Unsure };

// Whether two colliders' shapes touch, in closed form where the answer is clear by more than a
// millimetre: Bullet's general search finds the depth of deep overlaps, which a trigger never
// asks for, at great cost. Near the surface, and for pairs of other shapes, the answer is
// Bullet's to give.
Touch SureTouch(const TouchShape& a, const TouchShape& b);

}  // namespace engine::physics_detail
