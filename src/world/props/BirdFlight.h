#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The vertical part of a bird's flight direction is kept in this range before the direction is
// normalised, so no bird flies down or nearly flat.
inline constexpr float kMinBirdDirectionY = 0.1F;
inline constexpr float kMaxBirdDirectionY = 0.5F;

// `point` normalised (zero when it is 1e-5 long or less), its vertical part clamped into the
// range; not normalised again.
engine::Vector3 ClampedBirdDirection(const engine::Vector3& point);
// The flight direction for a random point of the unit sphere: the clamped direction
// normalised (zero when it is 1e-5 long or less).
engine::Vector3 BirdFlightDirection(const engine::Vector3& point);

}  // namespace game
