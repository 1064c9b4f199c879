/*
 * Keeps a component's mass, drag and motion settings and passes pushes on to its Bullet body.
 * Number and vector setters check their input and store it in a member, then either rebuild the
 * body or, for velocities, write straight to the live one. Pushes and velocity reads go through
 * MovingBody first; when it returns null, reads fall back on the stored members and pushes are
 * dropped. AddForce, AddForceAtPosition and AddExplosionForce all end in Apply.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"

namespace engine {

using physics_detail::Finite;
using physics_detail::FromBullet;
using physics_detail::ToBullet;

namespace {

// The Bullet body that forces and velocities may act on. Null when there is no collider body, it
// has no rigid body, it is not in the world, or it is kinematic, so callers must test the result.
btRigidBody* MovingBody(physics_detail::ColliderBody* body) {
    btRigidBody* rigid = body == nullptr ? nullptr : body->Rigid();
    return rigid != nullptr && body->inWorld && !rigid->isKinematicObject() ? rigid : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) {
        physics->Internal().Attach(*this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) {
        physics->Internal().Detach(*this);
    }
}

// With no body_ the new value simply waits in its member. Setters store the value before calling
// this, so that the rebuild can see it.
void Rigidbody::RebuildBody() {
    if (body_ != nullptr) {
        PhysicsWorld::Of(GetWorld())->Internal().Rebuild(*body_->collider);
    }
}

bool Rigidbody::Accept(float value, const char* setting, bool zeroAllowed) const {
    // Infinity would pass the > 0 test alone, hence isfinite. A drag of 0 passes with zeroAllowed,
    // a mass of 0 does not, and -1 fails either way.
    if (std::isfinite(value) && (value > 0.0f || (zeroAllowed && value == 0.0f))) {
        return true;
    }
    log::Error("Rigidbody of '" + Name() + "': refused " + setting + " " + std::to_string(value));
    return false;
}

bool Rigidbody::AcceptVector(const Vector3& value, const char* setting) const {
    if (Finite(value)) {
        return true;
    }
    log::Error("Rigidbody of '" + Name() + "': refused " + setting + " " +
               physics_detail::Text(value));
    return false;
}

void Rigidbody::SetMass(float mass) {
    if (Accept(mass, "mass", false)) {
        mass_ = mass;
        RebuildBody();
    }
}

void Rigidbody::SetDrag(float drag) {
    if (Accept(drag, "drag", true)) {
        drag_ = drag;
        RebuildBody();
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    if (Accept(drag, "angular drag", true)) {
        angularDrag_ = drag;
        RebuildBody();
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    RebuildBody();
}

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    RebuildBody();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    // The stored spin is dropped whichever way the switch goes.
    angularVelocity_ = Vector3::zero;
    RebuildBody();
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
    if (AcceptVector(center, "centre of mass")) {
        centerOfMass_ = center;
        RebuildBody();
    }
}

// The live Bullet value wins; velocity_ answers only when MovingBody finds nothing, as for a
// kinematic body.
Vector3 Rigidbody::Velocity() const {
    const btRigidBody* rigid = MovingBody(body_);
    return rigid == nullptr ? velocity_ : FromBullet(rigid->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!AcceptVector(velocity, "velocity")) {
        return;
    }
    velocity_ = velocity;
    if (btRigidBody* rigid = MovingBody(body_)) {
        rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so it is woken for the new velocity to take
        // effect.
        rigid->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const btRigidBody* rigid = MovingBody(body_);
    return rigid == nullptr ? angularVelocity_ : FromBullet(rigid->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!AcceptVector(velocity, "angular velocity")) {
        return;
    }
    // With rotation frozen a valid spin is ignored without a log message, and angularVelocity_
    // stays as it was.
    if (freezeRotation_) {
        return;
    }
    angularVelocity_ = velocity;
    if (btRigidBody* rigid = MovingBody(body_)) {
        rigid->setAngularVelocity(ToBullet(velocity));
        rigid->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rigid = MovingBody(body_);
    return rigid != nullptr && rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (AcceptVector(force, "force")) {
        Apply(force, nullptr, mode);
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (AcceptVector(force, "force") && AcceptVector(position, "force position")) {
        Apply(force, &position, mode);
    }
}

void Rigidbody::Apply(const Vector3& force, const Vector3* position, ForceMode mode) {
    btRigidBody* rigid = MovingBody(body_);
    if (rigid == nullptr) {
        // Forces are not meant to move a kinematic body, so it is skipped quietly; any other body
        // gets a warning.
        if (!kinematic_) {
            log::Warning("Rigidbody of '" + Name() +
                         "': no body in a physics world, force ignored");
        }
        return;
    }
    // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (1,
    // 0, 0) and position (1, 2, 0) the offset is (0, 2, 0), so a sideways force also adds torque;
    // a zero offset adds none.
    const btVector3 offset = position == nullptr
                                 ? btVector3(0.0f, 0.0f, 0.0f)
                                 : ToBullet(*position) - rigid->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) {
        rigid->applyImpulse(ToBullet(force), offset);
    } else {
        rigid->applyForce(ToBullet(force), offset);
    }
    rigid->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!AcceptVector(torque, "torque")) {
        return;
    }
    btRigidBody* rigid = MovingBody(body_);
    if (rigid == nullptr) {
        return;
    }
    if (mode == ForceMode::Impulse) {
        rigid->applyTorqueImpulse(ToBullet(torque));
    } else {
        rigid->applyTorque(ToBullet(torque));
    }
    rigid->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!Accept(force, "explosion force", true) || !Accept(radius, "explosion radius", true) ||
        !std::isfinite(upwardsModifier) || !AcceptVector(position, "explosion position")) {
        return;
    }
    const btRigidBody* rigid = MovingBody(body_);
    if (rigid == nullptr) {
        return;
    }
    const Vector3 center = FromBullet(rigid->getCenterOfMassPosition());
    // Distance and direction are both measured from the lowered point, so upwardsModifier also
    // affects the radius test.
    const Vector3 origin = position - Vector3::up * upwardsModifier;
    const Vector3 away = center - origin;
    const float distance = away.Magnitude();
    if (radius > 0.0f && distance > radius) {
        return;
    }
    // The return above keeps this from going negative. Force 100, radius 10, position (0, 0, 0),
    // upwardsModifier 2 and a centre at (3, 2, 0) give away (3, 4, 0), distance 5 and falloff 0.5,
    // so the push is (30, 40, 0).
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A body right at the explosion point has no direction to divide out, so it is pushed straight
    // up.
    const Vector3 direction = distance > 1e-6f ? away / distance : Vector3::up;
    AddForce(direction * (force * falloff), mode);
}

}  // namespace engine
