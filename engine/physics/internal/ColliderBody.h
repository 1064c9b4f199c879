#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/internal/TouchShape.h"

namespace engine {
class Collider;
class Component;
class ICollisionHandler;
class ITriggerHandler;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

// The Bullet side of one active, enabled collider.
struct ColliderBody {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // when a rigid body moves it
    // The collider's id and trigger flag as of the last build (a change of the flag rebuilds):
    // the trigger tracker reads them for every body and every pair it meets, without the trip
    // to the collider's cold lines.
    int colliderId = 0;
    bool trigger = false;
    std::unique_ptr<btConvexShape> shape;
    // Rigid bodies only: the shape placed relative to the centre of mass.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    // Its pose or size was refused (logged once until it is good again).
    bool refused = false;
    // The object's pose when last placed; a change means the transform moved.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    // The world's pose version when a step wrote the pose back to a transform chain of unit
    // scales: the pose above is the transform's own while no transform of the chain changes
    // after it, though the write itself counts as a change.
    std::uint64_t writtenBackVersion = 0;
    // Its broadphase box was worked out at its present pose alone: a step would work out the
    // same box for a static or kinematic body, which no step moves, and the same one joined
    // with the box at its predicted pose for a free body placed since the last step.
    bool boxAtPose = false;
    // Linear velocity as the last step began (the speed of an impact in that step).
    Vector3 stepStartVelocity;
    // Scaled offset of the centre of mass from the object's origin (rigid bodies).
    Vector3 massOffset;

    // The handlers among the components of the collider's object, each with its component, in
    // component order: a busy fight raises hundreds of trigger stays a step, most to objects
    // without a handler, and the object's components rarely change.
    struct Handlers {
        // The object's components version the lists were made from (0: the Transform alone, which
        // handles nothing).
        std::uint64_t componentsVersion = 0;
        std::vector<std::pair<ITriggerHandler*, Component*>> trigger;
        std::vector<std::pair<ICollisionHandler*, Component*>> collision;
    };
    Handlers handlers;

    // The trigger tracker's memo of the body's shape as placed, kept with the body: the tracker
    // asks for it of every body meeting a trigger, so a table of its own is one more cold
    // line a pair. It holds while touchShapeRound is the memo's present round.
    mutable TouchShape touchShape;
    mutable std::uint64_t touchShapeRound = 0;

    // The Bullet rigid body, when the object has one (built and moved by a Rigidbody).
    btRigidBody* Rigid() const {
        return object == nullptr ? nullptr : btRigidBody::upcast(object.get());
    }
    int Id() const { return colliderId; }
    bool Trigger() const { return trigger; }
    bool Dynamic() const;
};

inline ColliderBody* BodyOf(const btCollisionObject* object) {
    return object == nullptr ? nullptr : static_cast<ColliderBody*>(object->getUserPointer());
}

}  // namespace engine::physics_detail
