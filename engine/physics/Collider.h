#pragma once

#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace physics_detail {
struct ColliderBody;
class CollisionWorld;
}  // namespace physics_detail

// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 size;         // box
    float radius = 0.0f;  // sphere, capsule
    float height = 0.0f;  // capsule, end to end
    int axis = 1;         // capsule: 0 x, 1 y, 2 z
};

// Base of the collider components. An active, enabled collider is part of its World's
// physics world and takes its object's layer and pose (scale included) as they are now.
// Its id (the instance id, unique and in creation order) breaks ties between results.
class Collider : public Component {
public:
    ~Collider() override;

    // The component as a collider, or nullptr, without a cast.
    static const Collider* Of(const Component* component) {
        return component != nullptr && component->Family() == ComponentFamily::Collider
                   ? static_cast<const Collider*>(component)
                   : nullptr;
    }

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    int Id() const { return InstanceId(); }
    // The box around the collider as placed now; an empty box at the object's position while
    // it is not in a physics world.
    Bounds WorldBounds() const;
    // The rigid body that moves this collider, if any.
    Rigidbody* AttachedRigidbody() const;

    // A ray against this collider alone (refused, with no hit, while it is not in a physics
    // world).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfiniteDistance) const;

    virtual ColliderShape Shape() const = 0;

protected:
    Collider() : Component(ComponentFamily::Collider) {}

    void OnEnable() override;
    void OnDisable() override;

    // Subclasses call this after a change of their shape.
    void ShapeChanged();
    // True for a finite value above 0 (at least 0 when zeroAllowed); otherwise logs an error
    // naming the object and the setting.
    bool AcceptSize(float value, std::string_view setting, bool zeroAllowed = false) const;
    bool AcceptCenter(const Vector3& center) const;

    // The collision world and body while the collider is in one (else nullptr).
    physics_detail::CollisionWorld* Owner() const { return world_; }
    physics_detail::ColliderBody* Body() const { return body_; }

private:
    friend class physics_detail::CollisionWorld;

    physics_detail::CollisionWorld* world_ = nullptr;
    physics_detail::ColliderBody* body_ = nullptr;
    bool trigger_ = false;
};

}  // namespace engine
