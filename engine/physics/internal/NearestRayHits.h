#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <span>
#include <vector>

namespace engine::physics_detail {

struct QueryFilter;
struct RawHit;

// The nearest hits of a ray among a broadphase's proxies, by fraction then collider id: the
// first `limit` of every hit sorted, found without solving what lies beyond the limit-th hit
// found so far. Boxes are culled by Bullet's own slab test, so the candidates are the ones
// Bullet's ray test would give. The answer lives in the finder until its next ray.
class NearestRayHits {
public:
    std::span<const RawHit> Find(const btDbvtBroadphase& broadphase, const btVector3& from,
                                 const btVector3& to, const QueryFilter& filter, std::size_t limit);

    struct Pending {
        const btDbvtNode* node;
        float entry;  // distance along the ray to the node's box
    };

private:
    // Kept between rays: a sight check runs thousands a frame.
    std::vector<Pending> stack_;
    std::vector<RawHit> hits_;
};

}  // namespace engine::physics_detail
