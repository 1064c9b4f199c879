#pragma once

#include <vector>

namespace engine {
class PhysicsWorld;
}

namespace engine::physics_detail {

// A trigger's broadphase candidates found both ways the trigger tracker may find them: from the
// broadphase's pairs and by a fresh walk of its tree. Tests hold the two to each other.
struct TriggerCandidates {
    int triggerId = 0;
    // Whether the pairs could answer (the trigger's own volume held its box).
    bool paired = false;
    // Collider ids, ascending, the trigger left out.
    std::vector<int> fromPairs;
    std::vector<int> fromTree;
};

// Every placed trigger's, in the order the bodies joined the world.
std::vector<TriggerCandidates> AuditTriggerCandidates(const PhysicsWorld& world);

}  // namespace engine::physics_detail
