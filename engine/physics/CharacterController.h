#pragma once

#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

enum CollisionFlags : std::uint8_t {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

// An upright capsule moved by sweeps rather than forces: it slides along solid colliders,
// steps up ledges no higher than its step offset and keeps its skin width from surfaces.
// Triggers see it as a collider. While disabled it is out of the collision world and its
// transform can be set directly (a teleport).
class CharacterController final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset);

    // Moves by delta (world units), sliding along what it meets; returns what it touched.
    // Refused (nothing moves) while disabled or for a non-finite delta.
    std::uint8_t Move(const Vector3& delta);
    // Moves at velocity (units per second; its y is ignored) over this frame's delta time,
    // adding the fall speed gravity builds while not grounded. Returns IsGrounded().
    bool SimpleMove(const Vector3& velocity);

    bool IsGrounded() const { return grounded_; }
    std::uint8_t Flags() const { return flags_; }
    // The displacement of the last move over its time.
    Vector3 Velocity() const { return velocity_; }

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    bool grounded_ = false;
    std::uint8_t flags_ = kCollidedNone;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
