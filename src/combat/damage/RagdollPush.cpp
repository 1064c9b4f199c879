/*
 * Works out the impulse of a killing blow and gives it to a single body.
 */
#include "combat/damage/RagdollPush.h"

#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"

namespace game {

engine::Vector3 RagdollImpulse(const engine::Vector3& position, const engine::Vector3& origin,
                               float force, float resistance) {
    const engine::Vector3 away = position - origin;
    const engine::Vector3 direction =
        away.Magnitude() > 0.00001F ? away.Normalized() : engine::Vector3::zero;
    const float strength = (1.0F - resistance) * force;
    // The strength is squared after the resistance is taken off: force 10 at resistance 0.5 gives
    // 5, then 25.
    const float f = strength * strength;
    // Height is dropped after normalising, so a steep blow pushes less: direction (0.6, 0.8, 0) at
    // 25 gives (15, 0, 0).
    return {direction.x * f, 0.0F, direction.z * f};
}

void PushRandomBody(const std::vector<engine::Rigidbody*>& bodies, const engine::Vector3& impulse) {
    if (bodies.empty()) {
        return;
    }
    engine::Rigidbody* body =
        bodies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bodies.size())))];
    body->AddForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace game
