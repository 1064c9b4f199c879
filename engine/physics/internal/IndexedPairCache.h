#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

#include "engine/physics/internal/RefusedOverlaps.h"

namespace engine::physics_detail {

// Bullet's hashed pair cache, but knowing each proxy's partners: Bullet finds the pairs of a body
// leaving the world by scanning every pair twice, so a dynamic body among thousands of static
// ones (rebuilt whenever its size changes) cost every pair of the world. The pairs are cleaned
// and removed in the order of Bullet's scan, so pairs, algorithms and manifolds come out in the
// same order as with Bullet's own cache. A proxy's partners are found through its collision
// object's third user index. Overlaps its group filter refuses where a side is a trigger are
// kept apart, in RefusedOverlaps.
class IndexedPairCache : public btHashedOverlappingPairCache {
public:
    // The proxies paired with the proxy.
    std::span<btBroadphaseProxy* const> PairedWith(const btBroadphaseProxy* proxy) const;
    RefusedOverlaps& Refused() { return refused_; }

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) override;
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1,
                                btDispatcher* dispatcher) override;
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy,
                                               btDispatcher* dispatcher) override;

private:
    using Partners = std::vector<btBroadphaseProxy*>;

    Partners* PartnersOf(const btBroadphaseProxy* proxy);
    void Link(btBroadphaseProxy* proxy, btBroadphaseProxy* partner);
    void Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner);
    void Release(const btBroadphaseProxy* proxy);
    // Where the proxy's pairs stand in the pair array, ascending.
    std::vector<int> PositionsOf(btBroadphaseProxy* proxy);

    // Bullet cleans a leaving proxy's pairs and removes them right after: the positions found
    // for the cleaning serve the removal while no pair came or went in between.
    struct Found {
        const btBroadphaseProxy* proxy = nullptr;
        unsigned long long changes = 0;
        std::vector<int> positions;
    };

    std::vector<Partners> partners_;
    unsigned long long changes_ = 0;
    Found cleaned_;
    std::vector<int> freeSlots_;
    // The proxy whose pairs are being removed: its own list goes at the end, as a whole.
    const btBroadphaseProxy* leaving_ = nullptr;
    RefusedOverlaps refused_;
};

}  // namespace engine::physics_detail
