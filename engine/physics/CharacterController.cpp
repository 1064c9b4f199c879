/*
 * Moves an upright capsule by sweeping it through the collision world and then writing the result
 * to its transform. SimpleMove turns a velocity and the stored fall speed into one displacement
 * and hands it to Move, which records ground contact, touch flags and velocity. The next call
 * starts from that recorded ground state.
 */
#include "engine/physics/CharacterController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CharacterMotor.h"
#include "engine/physics/internal/ColliderBody.h"
#include "engine/time/Time.h"

namespace engine {

void CharacterController::SetRadius(float radius) {
    if (AcceptSize(radius, "radius")) {
        radius_ = radius;
        ShapeChanged();
    }
}

void CharacterController::SetHeight(float height) {
    if (AcceptSize(height, "height", true)) {
        height_ = height;
        ShapeChanged();
    }
}

void CharacterController::SetCenter(const Vector3& center) {
    if (AcceptCenter(center)) {
        center_ = center;
        ShapeChanged();
    }
}

// Skin width and step offset are handed to the sweep on each Move and are no part of Shape(), so
// changing them needs no rebuild.
void CharacterController::SetSkinWidth(float width) {
    if (AcceptSize(width, "skin width", true)) {
        skinWidth_ = width;
    }
}

void CharacterController::SetStepOffset(float offset) {
    if (AcceptSize(offset, "step offset", true)) {
        stepOffset_ = offset;
    }
}

ColliderShape CharacterController::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.center = center_;
    shape.radius = radius_;
    shape.height = height_;
    shape.axis = 1;
    return shape;
}

std::uint8_t CharacterController::Move(const Vector3& delta) {
    if (!physics_detail::Finite(delta)) {
        log::Error("CharacterController of '" + Name() + "': refused move " +
                   physics_detail::Text(delta));
        return kCollidedNone;
    }
    physics_detail::ColliderBody* body = Body();
    if (body == nullptr || !body->inWorld) {
        log::Warning("CharacterController of '" + Name() +
                     "': move refused, it is disabled or not in a physics world");
        return kCollidedNone;
    }
    const physics_detail::MotorResult result =
        physics_detail::MoveCapsule(*Owner(), *body, delta, {skinWidth_, stepOffset_}, grounded_);
    transform()->SetPosition(transform()->Position() + result.displacement);
    const float dt = Time::DeltaTime();
    // A frame of zero length would divide by zero, so the velocity is zero then; 0.1 units in 0.02
    // seconds give 5 units per second.
    velocity_ = dt > 0.0f ? result.displacement / dt : Vector3::zero;
    grounded_ = result.grounded;
    flags_ = result.flags;
    return flags_;
}

bool CharacterController::SimpleMove(const Vector3& velocity) {
    if (!physics_detail::Finite(velocity)) {
        log::Error("CharacterController of '" + Name() + "': refused velocity " +
                   physics_detail::Text(velocity));
        return grounded_;
    }
    const PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    const float dt = Time::DeltaTime();
    const float gravity = physics == nullptr ? 0.0f : physics->Gravity().y;
    // On the ground the fall starts afresh each frame, yet stays non-zero so that Move still
    // presses down. With gravity -10 and dt 0.02 it is -0.2, then -0.4 and -0.6 while airborne;
    // the first moves the capsule by -0.004.
    fallSpeed_ = grounded_ ? gravity * dt : fallSpeed_ + gravity * dt;
    Move(Vector3(velocity.x * dt, fallSpeed_ * dt, velocity.z * dt));
    if (grounded_) {
        fallSpeed_ = 0.0f;
    }
    return grounded_;
}

}  // namespace engine
