#include "engine/physics/internal/CharacterMotor.h"

#include <algorithm>
#include <optional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {
namespace {

// Surfaces whose normal is within 45 degrees of up are floors; steeper ones are walls.
constexpr float kWalkableNormalY = 0.7071f;
constexpr int kSlideIterations = 4;
constexpr float kTinyMove = 1e-6f;

class Sweeper {
public:
    Sweeper(CollisionWorld& world, ColliderBody& body)
        : world_(world),
          shape_(*body.shape),
          rotation_(body.object->getWorldTransform().getRotation()),
          filter_{kAllLayers, QueryTriggers::Ignore, body.object.get()} {}

    // The nearest hit of a sweep from position by motion that faces the motion.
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

}  // namespace

MotorResult MoveCapsule(CollisionWorld& world, ColliderBody& body, const Vector3& delta,
                        const MotorSettings& settings, bool wasGrounded) {
    world.Sync();
    Sweeper sweeper(world, body);
    const float skin = settings.skinWidth;
    const btVector3 start = body.object->getWorldTransform().getOrigin();
    btVector3 position = start;
    MotorResult result;

    const btVector3 sideways(delta.x, 0.0f, delta.z);
    const float rise = std::max(0.0f, delta.y);
    const float stepUp = wasGrounded && sideways.length2() > 0.0f ? settings.stepOffset : 0.0f;
    float raised = 0.0f;
    if (rise + stepUp > 0.0f) {
        const btVector3 up(0.0f, rise + stepUp, 0.0f);
        const std::optional<RawHit> ceiling = sweeper.Sweep(position, up);
        raised = Travel(ceiling, rise + stepUp, skin);
        if (ceiling && raised < rise) {
            result.flags |= kCollidedAbove;
        }
        position.setY(position.y() + raised);
    }

    position = Slide(sweeper, position, sideways, skin, result.flags);

    // Back down by the step taken up, plus the fall, probing a skin further for ground.
    const float down = std::max(0.0f, raised - rise) + std::max(0.0f, -delta.y);
    const btVector3 probe(0.0f, -(down + skin), 0.0f);
    const std::optional<RawHit> ground = sweeper.Sweep(position, probe);
    if (ground) {
        position.setY(position.y() - std::min(down, Travel(ground, down + skin, skin)));
        result.flags |= FlagOf(ground->normal);
        result.grounded = ground->normal.y() >= kWalkableNormalY;
    } else {
        position.setY(position.y() - down);
    }
    result.displacement = FromBullet(position - start);
    return result;
}

}  // namespace engine::physics_detail
