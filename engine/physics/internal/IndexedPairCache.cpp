/*
 * Keeps a list of partners for each proxy beside Bullet's hashed pair cache, so a proxy's pairs
 * are found without scanning the whole pair array. Adding and removing a pair updates both
 * partners' lists through Link and Unlink, and PositionsOf turns a list into places in Bullet's
 * array. The collision object's user index 3 holds the number of its list, negative for none, so
 * nothing else may write to it. Refused overlaps are noted separately in refused_.
 */
#include "engine/physics/internal/IndexedPairCache.h"

#include <algorithm>
#include <utility>

namespace engine::physics_detail {
namespace {

btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* proxy0,
                                                       btBroadphaseProxy* proxy1) {
    // Bullet returns the existing pair when it is added again, so only a grown count shows that it
    // is new and must be linked.
    const int before = getNumOverlappingPairs();
    btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
    if (getNumOverlappingPairs() > before) {
        ++changes_;
        Link(proxy0, proxy1);
        Link(proxy1, proxy0);
    } else if (pair == nullptr && RefusedOverlaps::Wanted(*proxy0, *proxy1)) {
        refused_.Add(proxy0, proxy1);
    }
    return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                              btDispatcher* dispatcher) {
    const int before = getNumOverlappingPairs();
    void* userInfo =
        btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
    // An unchanged count means that there was no such pair, and the lists stay as they are.
    if (getNumOverlappingPairs() < before) {
        ++changes_;
        Unlink(proxy0, proxy1);
        Unlink(proxy1, proxy0);
    }
    return userInfo;
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    // Bullet cleans a proxy's pairs just before removing them when an object leaves the world, so
    // the positions are saved for that call, along with the change count that tells whether they
    // still hold.
    cleaned_ = {proxy, changes_, PositionsOf(proxy)};
    for (const int position : cleaned_.positions) {
        // Cleaning frees the pair's algorithm but leaves the pair in the array, so the remaining
        // positions stay right.
        cleanOverlappingPair(getOverlappingPairArray()[position], dispatcher);
    }
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                                             btDispatcher* dispatcher) {
    // Bullet's scan removes the pair it stands on, and the last pair moves into its place: when
    // that one is the proxy's too (then it is the proxy's last position), it goes next.
    const bool cleanedJustNow = cleaned_.proxy == proxy && cleaned_.changes == changes_;
    const std::vector<int> positions =
        cleanedJustNow ? std::move(cleaned_.positions) : PositionsOf(proxy);
    cleaned_ = {};
    // Tells Unlink to leave this proxy's own list alone; Release below empties it in one go
    // instead of by a search for each pair.
    leaving_ = proxy;
    std::size_t first = 0;
    std::size_t end = positions.size();
    while (first < end) {
        const int position = positions[first];
        const int last = getNumOverlappingPairs() - 1;
        const btBroadphasePair& pair = getOverlappingPairArray()[position];
        // The reference into the array names a different pair after this call, or none, so both
        // proxies are read from it beforehand.
        removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
        // Take six pairs with the proxy's at 1, 3 and 5. Removing 1 moves 5 into its place, so end
        // drops and 1 is removed again; this time pair 4, which is not the proxy's, moves in, and
        // first advances. Position 3 is now the last one, so nothing moves and the loop ends after
        // three removals.
        if (positions[end - 1] == last && last != position) {
            --end;
        } else {
            ++first;
        }
    }
    leaving_ = nullptr;
    Release(proxy);
    refused_.Forget(proxy);
}

std::span<btBroadphaseProxy* const> IndexedPairCache::PairedWith(
    const btBroadphaseProxy* proxy) const {
    const int slot = ObjectOf(proxy).getUserIndex3();
    if (slot < 0) {
        return {};
    }
    // A view of the list itself, to be used only until pairs are next added or removed.
    return partners_[static_cast<std::size_t>(slot)];
}

IndexedPairCache::Partners* IndexedPairCache::PartnersOf(const btBroadphaseProxy* proxy) {
    const int slot = ObjectOf(proxy).getUserIndex3();
    return slot < 0 ? nullptr : &partners_[static_cast<std::size_t>(slot)];
}

void IndexedPairCache::Link(btBroadphaseProxy* proxy, btBroadphaseProxy* partner) {
    btCollisionObject& object = ObjectOf(proxy);
    if (object.getUserIndex3() < 0) {
        // A new list's number goes through freeSlots_ too, so the lines below serve both new and
        // reused slots.
        if (freeSlots_.empty()) {
            freeSlots_.push_back(static_cast<int>(partners_.size()));
            partners_.emplace_back();
        }
        object.setUserIndex3(freeSlots_.back());
        freeSlots_.pop_back();
    }
    partners_[static_cast<std::size_t>(object.getUserIndex3())].push_back(partner);
}

void IndexedPairCache::Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner) {
    Partners* partners = proxy == leaving_ ? nullptr : PartnersOf(proxy);
    if (partners == nullptr) {
        return;
    }
    // The last partner fills the gap, which avoids shifting the list but does not keep its order.
    const auto at = std::find(partners->begin(), partners->end(), partner);
    if (at != partners->end()) {
        *at = partners->back();
        partners->pop_back();
    }
    // A proxy without pairs gives its slot back, so the number of lists follows the proxies that
    // have partners at the same time.
    if (partners->empty()) {
        Release(proxy);
    }
}

void IndexedPairCache::Release(const btBroadphaseProxy* proxy) {
    btCollisionObject& object = ObjectOf(proxy);
    const int slot = object.getUserIndex3();
    // Releasing twice is harmless, which matters when a proxy is removed that never had a pair.
    if (slot < 0) {
        return;
    }
    partners_[static_cast<std::size_t>(slot)].clear();
    freeSlots_.push_back(slot);
    object.setUserIndex3(-1);
}

std::vector<int> IndexedPairCache::PositionsOf(btBroadphaseProxy* proxy) {
    std::vector<int> positions;
    const Partners* partners = PartnersOf(proxy);
    if (partners == nullptr) {
        return positions;
    }
    const btBroadphasePair* pairs = getOverlappingPairArrayPtr();
    for (btBroadphaseProxy* partner : *partners) {
        // Each listed partner must have a pair in the cache, as the subtraction needs a pointer
        // into the array.
        positions.push_back(static_cast<int>(findPair(proxy, partner) - pairs));
    }
    // The removal loop depends on ascending order: it takes the last entry for the highest
    // position.
    std::sort(positions.begin(), positions.end());
    return positions;
}

}  // namespace engine::physics_detail
