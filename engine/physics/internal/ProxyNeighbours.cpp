#include "engine/physics/internal/ProxyNeighbours.h"

#include <vector>

namespace engine::physics_detail {
namespace {

const btDbvtVolume& VolumeOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btDbvtProxy*>(proxy)->leaf->volume;
}

}  // namespace

bool VisitMeeting(IndexedPairCache& pairs, btBroadphaseProxy& proxy, const btVector3& min,
                  const btVector3& max, btBroadphaseAabbCallback& callback) {
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    const btDbvtVolume& own = VolumeOf(&proxy);
    if (!own.Contain(box)) {
        return false;
    }
    for (btBroadphaseProxy* other : pairs.PairedWith(&proxy)) {
        if (Intersect(VolumeOf(other), box)) {
            callback.process(other);
        }
    }
    // The broadphase drops only the pairs it keeps: a refused overlap ends here once the volumes
    // part, and is offered again if they meet again.
    RefusedOverlaps& refused = pairs.Refused();
    std::vector<const btBroadphaseProxy*> ended;
    for (btBroadphaseProxy* other : refused.Of(&proxy)) {
        if (!Intersect(VolumeOf(other), own)) {
            ended.push_back(other);
        } else if (Intersect(VolumeOf(other), box)) {
            callback.process(other);
        }
    }
    for (const btBroadphaseProxy* other : ended) {
        refused.End(&proxy, other);
    }
    return true;
}

}  // namespace engine::physics_detail
