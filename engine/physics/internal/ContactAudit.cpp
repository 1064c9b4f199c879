/*
 * Flattens a world's contact state into 32-bit words, so that two runs can be compared with no
 * tolerance. AuditContacts walks the dispatcher's manifolds and then the world's bodies, and Bits
 * appends every value to the list it refers to; the order of those appends is the whole format, as
 * no names or separators are stored. UseBulletCompoundAlgorithms changes the dispatcher's table of
 * algorithms, so a world can be stepped with Bullet's own compound handling and its audit held to
 * another's.
 */
#include "engine/physics/internal/ContactAudit.h"

#include <bit>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/CollisionWorld.h"

namespace engine::physics_detail {
namespace {

struct Bits {
    void Add(float value) { out.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(int value) { out.push_back(static_cast<std::uint32_t>(value)); }
    // Only x, y and z go in: the fourth component is padding here, and its leftover bits could
    // make equal vectors differ.
    void Add(const btVector3& value) {
        Add(value.x());
        Add(value.y());
        Add(value.z());
    }
    void Add(const btTransform& value) {
        for (int row = 0; row < 3; ++row) {
            Add(value.getBasis()[row]);
        }
        Add(value.getOrigin());
    }
    // The constraint keeps a lone value out of the template, where a type with no overload of its
    // own would make the call choose itself without end.
    template <typename... Values>
    void Add(const Values&... values) requires(sizeof...(Values) > 1) {
        (Add(values), ...);
    }

    std::vector<std::uint32_t>& out;
};

// Ids count on across worlds; the place in the joining order does not.
int PlaceOf(const CollisionWorld& world, const btCollisionObject* object) {
    const ColliderBody* body = BodyOf(object);
    const auto& bodies = world.Bodies();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i].get() == body) {
            return static_cast<int>(i);
        }
    }
    // No body of this world owns the object; the audit then holds 0xFFFFFFFF as its place.
    return -1;
}

}  // namespace

ContactAudit AuditContacts(const PhysicsWorld& world) {
    CollisionWorld& collision = world.Internal();
    ContactAudit audit;
    Bits manifolds{audit.manifolds};
    btDispatcher& dispatcher = *collision.Dynamics().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        manifolds.Add(PlaceOf(collision, manifold.getBody0()));
        manifolds.Add(PlaceOf(collision, manifold.getBody1()));
        // The count goes before the points, so manifolds of different lengths cannot run together
        // into the same words.
        manifolds.Add(manifold.getNumContacts());
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            manifolds.Add(point.m_localPointA, point.m_localPointB, point.m_positionWorldOnA,
                          point.m_positionWorldOnB, point.m_normalWorldOnB, point.m_distance1,
                          point.m_partId0, point.m_partId1, point.m_index0, point.m_index1,
                          point.m_lifeTime, point.m_appliedImpulse);
        }
    }
    Bits bodies{audit.bodies};
    for (const auto& body : collision.Bodies()) {
        // A body without a Bullet object adds no words. The others add 12 for the pose, and rigid
        // bodies 6 more for their velocities.
        if (body->object == nullptr) {
            continue;
        }
        bodies.Add(body->object->getWorldTransform());
        if (const btRigidBody* rigid = body->Rigid()) {
            bodies.Add(rigid->getLinearVelocity());
            bodies.Add(rigid->getAngularVelocity());
        }
    }
    return audit;
}

void UseBulletCompoundAlgorithms(const PhysicsWorld& world) {
    auto& dispatcher =
        static_cast<btCollisionDispatcher&>(*world.Internal().Dynamics().getDispatcher());
    btCollisionConfiguration& configuration = *dispatcher.getCollisionConfiguration();
    // The dispatcher's table is indexed by ordered type pairs, so the compound is registered on
    // either side. When both are compounds the same entry is just set twice.
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        for (const auto& [first, second] : {std::pair<int, int>{COMPOUND_SHAPE_PROXYTYPE, other},
                                            std::pair<int, int>{other, COMPOUND_SHAPE_PROXYTYPE}}) {
            dispatcher.registerCollisionCreateFunc(
                first, second, configuration.getCollisionAlgorithmCreateFunc(first, second));
        }
    }
}

}  // namespace engine::physics_detail
