/*
 * Compares the pairs touching now with those of the previous call and reports the ones that are
 * new. Update collects the touching manifolds, sorts them by pair key and merges them with
 * touching_, which must be sorted too; Describe builds an event for each key found only on the new
 * side. The new keys then replace the old, so a pair that parts drops out without an event and
 * starts afresh when it meets again.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderBody.h"

namespace engine::physics_detail {
namespace {

// Bullet keeps points a little apart in a manifold; only these count as touching.
constexpr float kTouchDistance = 1e-3f;

bool Solid(const ColliderBody* body) {
    return body != nullptr && !body->Trigger();
}

// A body that is not dynamic counts as still, even if its transform is being moved, so the
// relative velocity is then the dynamic body's alone.
Vector3 VelocityOf(const ColliderBody& body) {
    return body.Dynamic() ? body.stepStartVelocity : Vector3::zero;
}

bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        // The same limit as in Describe, so a pair accepted here has at least one contact in its
        // event.
        if (!(manifold.getContactPoint(i).getDistance() > kTouchDistance)) {
            return true;
        }
    }
    return false;
}

// With the pair's lower id first.
CollisionEvent Describe(const btPersistentManifold& manifold) {
    ColliderBody& a = *BodyOf(manifold.getBody0());
    ColliderBody& b = *BodyOf(manifold.getBody1());
    CollisionEvent event{{a.collider, b.collider}, {}, {}};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kTouchDistance) {
            continue;
        }
        // Bullet's normal points from the second body towards the first, so the second collider's
        // view needs it reversed.
        const Vector3 normal = FromBullet(point.m_normalWorldOnB);
        event.ofFirst.contacts.push_back(
            {FromBullet(point.getPositionWorldOnB()), normal, point.getDistance()});
        event.ofSecond.contacts.push_back(
            {FromBullet(point.getPositionWorldOnA()), normal * -1.0f, point.getDistance()});
    }
    const Vector3 relative = VelocityOf(a) - VelocityOf(b);
    event.ofFirst.relativeVelocity = relative;
    event.ofSecond.relativeVelocity = relative * -1.0f;
    // Bullet's order of the two bodies need not follow their ids. Both views swap along with the
    // pair, so normals and velocity signs stay with their collider.
    if (a.Id() > b.Id()) {
        std::swap(event.pair.first, event.pair.second);
        std::swap(event.ofFirst, event.ofSecond);
    }
    return event;
}

}  // namespace

// Only the pairs that start touching are described: a pair that goes on touching needs no event.
std::vector<CollisionEvent> ContactTracker::Update(btDispatcher& dispatcher) {
    now_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const ColliderBody* a = BodyOf(manifold.getBody0());
        const ColliderBody* b = BodyOf(manifold.getBody1());
        if (!Solid(a) || !Solid(b) || (!a->Dynamic() && !b->Dynamic()) || !Touches(manifold)) {
            continue;
        }
        now_.push_back({PairKey(a->Id(), b->Id()), i});
    }
    // A pair with several manifolds (compound shapes) is described by its first one.
    std::sort(now_.begin(), now_.end());
    std::vector<CollisionEvent> started;
    nowKeys_.clear();
    auto previous = touching_.begin();
    for (const Touch& touch : now_) {
        // After the sort equal keys are neighbours, the lowest manifold index first.
        if (!nowKeys_.empty() && nowKeys_.back() == touch.key) {
            continue;
        }
        nowKeys_.push_back(touch.key);
        // Both lists ascend, so one pass is enough. With 2 and 5 touching before and 3 and 5 now,
        // key 3 skips 2, stops at 5 and is reported; key 5 then matches and is not.
        while (previous != touching_.end() && *previous < touch.key) {
            ++previous;
        }
        if (previous == touching_.end() || *previous != touch.key) {
            started.push_back(Describe(*dispatcher.getManifoldByIndexInternal(touch.manifold)));
        }
    }
    // Swapping leaves the old list's memory in nowKeys_ for the next step.
    touching_.swap(nowKeys_);
    return started;
}

void ContactTracker::Forget(int colliderId) {
    // Erasing keeps the order that Update's merge relies on. If the collider is still touching
    // something at the next update, that pair counts as newly started.
    std::erase_if(touching_, [colliderId](const PairKey& key) { return key.Involves(colliderId); });
}

}  // namespace engine::physics_detail
