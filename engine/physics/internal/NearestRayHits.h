#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine::physics_detail {

struct QueryFilter;
struct RawHit;

// The nearest hits of a ray among a broadphase's proxies, by fraction then collider id: the
// first `limit` of every hit sorted, found without solving what lies beyond the limit-th hit
// found so far. Boxes are culled by Bullet's own slab test, so the candidates are the ones
// Bullet's ray test would give. The answer lives in the finder until its next ray.
//
// Rays often come in fans from one point (a sight check casts one toward each enemy), and every
// ray from a point enters each box around it: from the second ray on, the walk starts below
// those boxes instead of testing them again.
class NearestRayHits {
public:
    std::span<const RawHit> Find(const btDbvtBroadphase& broadphase, const btVector3& from,
                                 const btVector3& to, const QueryFilter& filter, std::size_t limit);

    struct Pending {
        const btDbvtNode* node;
        float entry;  // distance along the ray to the node's box
    };

private:
    // An inner node whose box holds the fan's origin, with the children it had then.
    struct Opened {
        const btDbvtNode* node;
        const btDbvtNode* children[2];
    };

    // Whether the ray may start from the fan's nodes, opening them for a second ray from a point.
    bool FanFrom(const btDbvtBroadphase& broadphase, const btVector3& origin);
    // Whether the trees still have the shape the fan's nodes were taken from. Boxes may have
    // changed: they are tested afresh by every ray, and skipping a parent's test loses nothing
    // its children pass.
    bool FanHolds(const btDbvtBroadphase& broadphase) const;
    void OpenFan(const btDbvtBroadphase& broadphase, const btVector3& origin);

    // Kept between rays: a sight check runs thousands a frame.
    std::vector<Pending> stack_;
    std::vector<RawHit> hits_;
    // The origin of the ray before, and of the fan's nodes when there are any.
    btVector3 lastOrigin_{0.0f, 0.0f, 0.0f};
    std::optional<btVector3> fanOrigin_;
    const btDbvtNode* fanRoots_[2] = {nullptr, nullptr};
    std::vector<Opened> opened_;
    // A node just below the opened ones (or a root not opened), with its box's distance from
    // the origin.
    struct FanNode {
        const btDbvtNode* node;
        float distance;
    };
    // Nearest the origin first.
    std::vector<FanNode> fan_;
};

}  // namespace engine::physics_detail
