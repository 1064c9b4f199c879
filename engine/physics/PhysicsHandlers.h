#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    // Pointing from the other collider towards the receiver's.
    Vector3 normal;
    float separation = 0.0f;
};

// What a receiver learns of a collision: the other side and the contacts of this step.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's, when it has one
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

// Implemented by components that want trigger callbacks. Both objects of a pair are called:
// the trigger's with the other collider, the other's with the trigger. Only components that
// are active and enabled are called.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Implemented by components that want to hear when their object's collider starts touching
// another (both sides are called).
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
