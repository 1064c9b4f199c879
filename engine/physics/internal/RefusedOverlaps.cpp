/*
 * Records refused overlaps as a two-way table: each proxy maps to the list of its partners, and an
 * overlap stands in the lists of both. Add, End and Forget therefore change both sides, and a
 * proxy whose last partner goes loses its entry.
 */
#include "engine/physics/internal/RefusedOverlaps.h"

#include <algorithm>

namespace engine::physics_detail {
namespace {

bool Sensor(const btBroadphaseProxy& proxy) {
    return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->hasContactResponse();
}

}  // namespace

bool RefusedOverlaps::Wanted(const btBroadphaseProxy& first, const btBroadphaseProxy& second) {
    return Sensor(first) || Sensor(second);
}

void RefusedOverlaps::Add(btBroadphaseProxy* first, btBroadphaseProxy* second) {
    std::vector<btBroadphaseProxy*>& partners = partners_[first];
    // The broadphase offers an overlap again whenever either volume grows.
    if (std::find(partners.begin(), partners.end(), second) != partners.end()) {
        return;
    }
    partners.push_back(second);
    partners_[second].push_back(first);
}

void RefusedOverlaps::End(const btBroadphaseProxy* first, const btBroadphaseProxy* second) {
    Unlink(first, second);
    Unlink(second, first);
}

void RefusedOverlaps::Forget(const btBroadphaseProxy* proxy) {
    const auto entry = partners_.find(proxy);
    if (entry == partners_.end()) {
        return;
    }
    // Unlink may erase a partner's whole entry, which leaves this iterator and its list valid in
    // an unordered_map. The proxy's own entry goes last because the loop is reading it.
    for (const btBroadphaseProxy* partner : entry->second) {
        Unlink(partner, proxy);
    }
    partners_.erase(entry);
}

// The span views the stored list, so it must not be held across an Add, End or Forget that touches
// this proxy.
std::span<btBroadphaseProxy* const> RefusedOverlaps::Of(const btBroadphaseProxy* proxy) const {
    const auto entry = partners_.find(proxy);
    if (entry == partners_.end()) {
        return {};
    }
    return entry->second;
}

void RefusedOverlaps::Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner) {
    const auto entry = partners_.find(proxy);
    if (entry == partners_.end()) {
        return;
    }
    std::vector<btBroadphaseProxy*>& partners = entry->second;
    std::erase(partners, partner);
    if (partners.empty()) {
        partners_.erase(entry);
    }
}

}  // namespace engine::physics_detail
