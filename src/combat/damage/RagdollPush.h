#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

// The push a dying enemy's ragdoll gets from the killing blow: away from the origin on the
// ground plane, ((1 - resistance) * force) squared strong; none from a blow at its own place.
engine::Vector3 RagdollImpulse(const engine::Vector3& position, const engine::Vector3& origin,
                               float force, float resistance);

// Applies it to one body picked at random; nothing without bodies.
void PushRandomBody(const std::vector<engine::Rigidbody*>& bodies, const engine::Vector3& impulse);

}  // namespace game
