#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine {

class Collider;
class PhysicsWorld;

namespace physics_detail {
struct BoxChecksState;
}  // namespace physics_detail

// PhysicsWorld::CheckBox for many boxes of one size and turn, such as the nodes of a grid, with
// the colliders whose broadphase boxes meet a region found once: each box inside the region is
// tested against those alone, with one query shape. The answers are CheckBox's (a box reaching
// out of the region is asked of CheckBox itself). Nothing may move while it is in use.
class BoxChecks {
public:
    BoxChecks(const PhysicsWorld& physics, const Bounds& region, const Vector3& halfExtents,
              const Quaternion& orientation, LayerMask mask, QueryTriggers triggers);
    ~BoxChecks();
    BoxChecks(const BoxChecks&) = delete;
    BoxChecks& operator=(const BoxChecks&) = delete;

    // Whether any collider touches the box centred there.
    bool Check(const Vector3& center) const;
    // The colliders found for the region, by collider id (those whose bounds meet it when an
    // argument is refused).
    std::vector<Collider*> Found() const;

private:
    const PhysicsWorld& physics_;
    Bounds region_;
    Vector3 halfExtents_;
    Quaternion orientation_;
    LayerMask mask_;
    QueryTriggers triggers_;
    // None when an argument is refused: then each box is asked of CheckBox, which says why.
    std::unique_ptr<physics_detail::BoxChecksState> state_;
};

}  // namespace engine
