/*
 * Turns any point into an upward flight direction by normalising, clamping the vertical part and
 * normalising again.
 */
#include "world/props/BirdFlight.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kShortest = 1e-5F;

engine::Vector3 NormalizedOrZero(const engine::Vector3& vector) {
    return vector.Magnitude() > kShortest ? vector.Normalized() : engine::Vector3::zero;
}

}  // namespace

engine::Vector3 ClampedBirdDirection(const engine::Vector3& point) {
    engine::Vector3 direction = NormalizedOrZero(point);
    direction.y = std::clamp(direction.y, kMinBirdDirectionY, kMaxBirdDirectionY);
    return direction;
}

// A point straight down, (0, -1, 0), is clamped to (0, 0.1, 0) and comes out as straight up; so
// does a zero point.
engine::Vector3 BirdFlightDirection(const engine::Vector3& point) {
    return NormalizedOrZero(ClampedBirdDirection(point));
}

}  // namespace game
