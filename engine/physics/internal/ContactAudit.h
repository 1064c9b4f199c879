#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace engine::physics_detail {

// A world's contact state as bits, so one world's steps can be held to another's exactly.
struct ContactAudit {
    // Each manifold in the dispatcher's order: its bodies' places in the joining order and its
    // point count, then each point's places, normal, distance, part and child ids, lifetime and
    // impulse.
    std::vector<std::uint32_t> manifolds;
    // Each body in joining order: its pose and velocities.
    std::vector<std::uint32_t> bodies;
};

ContactAudit AuditContacts(const PhysicsWorld& world);

// Pairs with a compound made from now on get Bullet's own algorithms in the step.
void UseBulletCompoundAlgorithms(const PhysicsWorld& world);

}  // namespace engine::physics_detail
