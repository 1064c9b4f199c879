#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// The limb bodies of a ragdoll. While the enemy lives they are kinematic and their colliders
// triggers, so they do not push the body they sit in; the fall makes them solid, so they rest
// on the ground, and Restore hands them back as authored for the enemy's next life.
class RagdollLimbs {
public:
    void Clear() { limbs_.clear(); }
    // Remembers the body with its collider's trigger flag and its local pose as they are now.
    void Add(engine::Rigidbody& body);

    std::vector<engine::Rigidbody*> Bodies() const;
    void SetKinematic(bool kinematic);
    void SetSolid(bool solid);
    // Kinematic, colliders as authored, still and back at the remembered local pose.
    void Restore();

private:
    struct Limb {
        engine::Ref<engine::Rigidbody> body;
        engine::Ref<engine::Collider> collider;
        bool trigger;
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
    };

    std::vector<Limb> limbs_;
};

}  // namespace game
