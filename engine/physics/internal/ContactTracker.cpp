#include "engine/physics/internal/ContactTracker.h"

#include <map>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine::physics_detail {
namespace {

// Bullet keeps points a little apart in a manifold; only these count as touching.
constexpr float kTouchDistance = 1e-3f;

bool Solid(const ColliderBody* body) {
    return body != nullptr && !body->Trigger();
}

Vector3 VelocityOf(const ColliderBody& body) {
    return body.Dynamic() ? body.stepStartVelocity : Vector3::zero;
}

CollisionEvent Describe(const btPersistentManifold& manifold, ColliderBody& a, ColliderBody& b) {
    CollisionEvent event{{a.collider, b.collider}, {}, {}};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kTouchDistance) {
            continue;
        }
        const Vector3 normal = FromBullet(point.m_normalWorldOnB);
        event.ofFirst.contacts.push_back(
            {FromBullet(point.getPositionWorldOnB()), normal, point.getDistance()});
        event.ofSecond.contacts.push_back(
            {FromBullet(point.getPositionWorldOnA()), normal * -1.0f, point.getDistance()});
    }
    const Vector3 relative = VelocityOf(a) - VelocityOf(b);
    event.ofFirst.relativeVelocity = relative;
    event.ofSecond.relativeVelocity = relative * -1.0f;
    return event;
}

}  // namespace

std::vector<CollisionEvent> ContactTracker::Update(btDispatcher& dispatcher) {
    std::map<PairKey, CollisionEvent> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        ColliderBody* a = BodyOf(manifold.getBody0());
        ColliderBody* b = BodyOf(manifold.getBody1());
        if (!Solid(a) || !Solid(b) || (!a->Dynamic() && !b->Dynamic())) {
            continue;
        }
        CollisionEvent event = Describe(manifold, *a, *b);
        if (event.ofFirst.contacts.empty()) {
            continue;
        }
        if (a->Id() > b->Id()) {
            std::swap(event.pair.first, event.pair.second);
            std::swap(event.ofFirst, event.ofSecond);
        }
        now.emplace(PairKey(a->Id(), b->Id()), std::move(event));
    }
    std::vector<CollisionEvent> started;
    std::set<PairKey> touching;
    for (auto& [key, event] : now) {
        touching.insert(key);
        if (!touching_.contains(key)) {
            started.push_back(std::move(event));
        }
    }
    touching_ = std::move(touching);
    return started;
}

void ContactTracker::Forget(int colliderId) {
    std::erase_if(touching_, [colliderId](const PairKey& key) { return key.Involves(colliderId); });
}

}  // namespace engine::physics_detail
