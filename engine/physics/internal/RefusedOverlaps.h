#pragma once

#include <btBulletCollisionCommon.h>

#include <span>
#include <unordered_map>
#include <vector>

namespace engine::physics_detail {

// Broadphase overlaps that Bullet's group filter keeps out of the pairs although a side is a
// trigger (no contact response): static and kinematic bodies never pair with each other, yet a
// still trigger must find a still or kinematic body inside it. Each is kept from both sides until
// it is seen to end or a proxy leaves.
class RefusedOverlaps {
public:
    // Whether the filter refusing the overlap leaves a trigger without it.
    static bool Wanted(const btBroadphaseProxy& first, const btBroadphaseProxy& second);
    void Add(btBroadphaseProxy* first, btBroadphaseProxy* second);
    void End(const btBroadphaseProxy* first, const btBroadphaseProxy* second);
    void Forget(const btBroadphaseProxy* proxy);
    // Those of the proxy, some of which may have ended since.
    std::span<btBroadphaseProxy* const> Of(const btBroadphaseProxy* proxy) const;

private:
    void Unlink(const btBroadphaseProxy* proxy, const btBroadphaseProxy* partner);

    std::unordered_map<const btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

}  // namespace engine::physics_detail
