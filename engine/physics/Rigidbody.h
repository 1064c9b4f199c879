#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics_detail {
struct ColliderBody;
class CollisionWorld;
}  // namespace physics_detail

// Force: a continuous force (newtons) applied over the next step. Impulse: an instant change
// of momentum.
enum class ForceMode { Force, Impulse };

// Moves its object's first collider (a free body; no joints): ballistic motion under gravity
// with drag, contacts and rest. A kinematic body follows its transform and pushes dynamic
// bodies. Settings made before the body is in a physics world apply once it is. Non-finite
// values, a mass of 0 or less and negative drag are refused with a logged error naming the
// object.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    // A body whose rotation only its transform sets: contacts, forces and torques never turn it.
    bool FreezesRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // In the object's local space, before scale.
    Vector3 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& center);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about the world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // Whether the body has come to rest and sleeps (it wakes when touched or pushed).
    bool IsSleeping() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);
    // A push away from position, falling linearly from force at the centre of mass to 0 at
    // radius (radius 0: no falloff). upwardsModifier lowers the explosion point by that much,
    // lifting the body more.
    void AddExplosionForce(float force, const Vector3& position, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::CollisionWorld;

    bool Accept(float value, const char* setting, bool zeroAllowed) const;
    bool AcceptVector(const Vector3& value, const char* setting) const;
    // At the centre of mass when position is null.
    void Apply(const Vector3& force, const Vector3* position, ForceMode mode);
    // The collider this body moves, rebuilt after a change of its kind.
    void RebuildBody();

    physics_detail::ColliderBody* body_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
    Vector3 centerOfMass_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
};

}  // namespace engine
