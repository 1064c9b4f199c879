#include "engine/physics/internal/CharacterMotor.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"
#include "engine/scene/GameObject.h"

namespace engine::physics_detail {
namespace {

// Surfaces whose normal is within 45 degrees of up are floors; steeper ones are walls.
constexpr float kWalkableNormalY = 0.7071f;
constexpr int kSlideIterations = 4;
constexpr float kTinyMove = 1e-6f;
constexpr float kEdgeProbe = 0.02f;
constexpr float kEdgeReach = 0.1f;
constexpr float kStepTolerance = 0.01f;

class Sweeper {
public:
    Sweeper(CollisionWorld& world, ColliderBody& body)
        : world_(world),
          shape_(*body.shape),
          rotation_(body.object->getWorldTransform().getRotation()),
          filter_{world.Layers().CollidingWith(body.collider->gameObject()->Layer()),
                  QueryTriggers::Ignore, body.object.get()} {}

    // The nearest hit of a sweep from position by motion that faces the motion.
    // Where the capsule's lowest point is, relative to its centre.
    float Bottom() const {
        btVector3 min;
        btVector3 max;
        shape_.getAabb(btTransform(rotation_), min, max);
        return min.y();
    }

    // Whether the surface under a hit is a floor. A hit on an edge gives a slanted contact
    // normal, so the surface just beyond the edge is looked at too.
    bool Walkable(const RawHit& hit) {
        if (hit.normal.y() >= kWalkableNormalY) {
            return true;
        }
        btVector3 inward(-hit.normal.x(), 0.0f, -hit.normal.z());
        if (hit.normal.y() <= 0.0f || inward.length2() < kTinyMove) {
            return false;
        }
        inward.normalize();
        // Bullet rounds box edges by their margin, so the hit may lie a little below the top.
        const btVector3 above = hit.point + inward * kEdgeProbe + btVector3(0.0f, kEdgeReach, 0.0f);
        const btVector3 below = above - btVector3(0.0f, 2.0f * kEdgeReach, 0.0f);
        const std::span<const RawHit> under = world_.Ray(above, below, filter_, 1);
        return !under.empty() && under.front().normal.y() >= kWalkableNormalY;
    }

    std::optional<RawHit> Sweep(const btVector3& position, const btVector3& motion) {
        const btTransform from(rotation_, position);
        const btTransform to(rotation_, position + motion);
        for (const RawHit& hit : world_.SweepAll(shape_, from, to, filter_)) {
            if (hit.normal.dot(motion) < 0.0f) {
                return hit;
            }
        }
        return std::nullopt;
    }

private:
    CollisionWorld& world_;
    const btConvexShape& shape_;
    btQuaternion rotation_;
    QueryFilter filter_;
};

// How far a sweep of length may go before a hit, keeping the skin.
float Travel(const std::optional<RawHit>& hit, float length, float skin) {
    return hit ? std::max(0.0f, hit->fraction * length - skin) : length;
}

std::uint8_t FlagOf(const btVector3& normal) {
    if (normal.y() >= kWalkableNormalY) {
        return kCollidedBelow;
    }
    return normal.y() <= -kWalkableNormalY ? kCollidedAbove : kCollidedSides;
}

btVector3 Slide(Sweeper& sweeper, btVector3 position, btVector3 motion, float skin,
                std::uint8_t& flags) {
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = motion.length();
        if (length < kTinyMove) {
            break;
        }
        const std::optional<RawHit> hit = sweeper.Sweep(position, motion);
        const float travel = Travel(hit, length, skin);
        position += motion * (travel / length);
        if (!hit) {
            break;
        }
        flags |= FlagOf(hit->normal);
        btVector3 normal = hit->normal;
        if (normal.y() < kWalkableNormalY) {
            // A wall stops the sideways move only: the capsule neither climbs nor sinks on it.
            normal.setY(0.0f);
            if (normal.length2() < kTinyMove) {
                break;
            }
            normal.normalize();
        }
        const btVector3 remaining = motion * (1.0f - travel / length);
        motion = remaining - normal * remaining.dot(normal);
    }
    return position;
}

struct Attempt {
    btVector3 position;
    std::uint8_t flags = 0;
    bool grounded = false;
    std::optional<btVector3> landing;
};

// Up (by the rise asked for plus stepUp), along, then down (the step back plus any fall).
Attempt Try(Sweeper& sweeper, const btVector3& start, const Vector3& delta, float stepUp,
            float skin) {
    Attempt attempt{start, 0, false, std::nullopt};
    btVector3& position = attempt.position;
    const float rise = std::max(0.0f, delta.y);
    float raised = 0.0f;
    if (rise + stepUp > 0.0f) {
        const btVector3 up(0.0f, rise + stepUp, 0.0f);
        const std::optional<RawHit> ceiling = sweeper.Sweep(position, up);
        raised = Travel(ceiling, rise + stepUp, skin);
        if (ceiling && raised < rise) {
            attempt.flags |= kCollidedAbove;
        }
        position.setY(position.y() + raised);
    }

    position = Slide(sweeper, position, btVector3(delta.x, 0.0f, delta.z), skin, attempt.flags);

    // Probing a skin further than it moves, to find the ground it stands on.
    const float down = std::max(0.0f, raised - rise) + std::max(0.0f, -delta.y);
    const std::optional<RawHit> ground =
        sweeper.Sweep(position, btVector3(0.0f, -(down + skin), 0.0f));
    if (ground) {
        position.setY(position.y() - std::min(down, Travel(ground, down + skin, skin)));
        attempt.grounded = sweeper.Walkable(*ground);
        attempt.flags |= attempt.grounded ? std::uint8_t{kCollidedBelow} : FlagOf(ground->normal);
        attempt.landing = ground->point;
    } else {
        position.setY(position.y() - down);
    }
    return attempt;
}

}  // namespace

MotorResult MoveCapsule(CollisionWorld& world, ColliderBody& body, const Vector3& delta,
                        const MotorSettings& settings, bool wasGrounded) {
    world.Sync();
    Sweeper sweeper(world, body);
    const btVector3 start = body.object->getWorldTransform().getOrigin();
    const bool sideways = delta.x != 0.0f || delta.z != 0.0f;
    const float stepUp = wasGrounded && sideways ? settings.stepOffset : 0.0f;
    Attempt attempt = Try(sweeper, start, delta, stepUp, settings.skinWidth);
    // A step up that ends on something higher than the step offset is a climb it may not
    // make: the move is taken again on the level.
    const float feet = start.y() + sweeper.Bottom();
    if (stepUp > 0.0f && attempt.landing && attempt.landing->y() - feet > stepUp + kStepTolerance) {
        attempt = Try(sweeper, start, delta, 0.0f, settings.skinWidth);
    }
    return {FromBullet(attempt.position - start), attempt.flags, attempt.grounded};
}

}  // namespace engine::physics_detail
