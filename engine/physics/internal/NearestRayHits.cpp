#include "engine/physics/internal/NearestRayHits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/Primitives.h"

namespace engine::physics_detail {
namespace {

bool Nearer(const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->Id() < b.body->Id();
}

// The ray as Bullet's broadphase test takes it: a unit direction's inverse, its signs and the
// length.
struct Slabs {
    Slabs(const btVector3& rayFrom, const btVector3& rayTo) : from(rayFrom) {
        const btVector3 along = rayTo - rayFrom;
        const btVector3 direction = along.normalized();
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            signs[axis] = inverse[axis] < 0.0f ? 1 : 0;
        }
        length = along.length();
    }

    bool Meets(const btDbvtNode& node, float& entry) const {
        const btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
        return btRayAabb2(from, inverse, signs, bounds, entry, 0.0f, length);
    }

    btVector3 from;
    btVector3 inverse;
    unsigned int signs[3] = {};
    float length = 0.0f;
};

// How far the entry solved on a shape may fall short of the slab entry of a box holding it. A
// ray that grazes a round shape takes a square root of a difference that has lost float
// precision, so the shortfall may reach the root of the float epsilon times the sizes involved;
// a box is passed over only when it starts farther than this beyond the limit-th hit.
float Shortfall(const btVector3& from, float length) {
    const float precision = 4.0f * std::sqrt(std::numeric_limits<float>::epsilon());
    return precision * (1.0f + from.length() + length);
}

// Holds the nearest `limit` hits; sorted once it is full.
class Nearest {
public:
    // Room for a sight ray's usual count at once, not the growth steps up to it.
    explicit Nearest(std::size_t limit) : limit_(limit) {
        constexpr std::size_t kUsualHits = 8;
        hits_.reserve(std::min(limit, kUsualHits));
    }

    void Offer(const RawHit& hit) {
        if (hits_.size() < limit_) {
            hits_.push_back(hit);
            if (hits_.size() == limit_) {
                std::sort(hits_.begin(), hits_.end(), Nearer);
            }
            return;
        }
        if (!Nearer(hit, hits_.back())) {
            return;
        }
        hits_.pop_back();
        hits_.insert(std::upper_bound(hits_.begin(), hits_.end(), hit, Nearer), hit);
    }

    // The fraction past which no hit is kept, or none while there is room.
    std::optional<float> Cutoff() const {
        if (hits_.size() < limit_) {
            return std::nullopt;
        }
        return hits_.back().fraction;
    }

    std::vector<RawHit> Take() {
        if (hits_.size() < limit_) {
            std::sort(hits_.begin(), hits_.end(), Nearer);
        }
        return std::move(hits_);
    }

private:
    std::size_t limit_;
    std::vector<RawHit> hits_;
};

}  // namespace

std::vector<RawHit> NearestRayHits::Find(const btDbvtBroadphase& broadphase, const btVector3& from,
                                         const btVector3& to, const QueryFilter& filter,
                                         std::size_t limit) {
    if (limit == 0) {
        return {};
    }
    const Slabs ray(from, to);
    const float shortfall = Shortfall(from, ray.length);
    Nearest nearest(limit);
    // Farthest entry a box may have and still hold a kept hit.
    float reach = std::numeric_limits<float>::infinity();
    const auto beyond = [&reach](float entry) { return entry > reach; };
    const auto push = [&](const btDbvtNode* node) {
        float entry = 0.0f;
        if (ray.Meets(*node, entry) && !beyond(entry)) {
            stack_.push_back({node, entry});
        }
    };
    stack_.clear();
    for (const btDbvt& set : broadphase.m_sets) {
        if (set.m_root != nullptr) {
            push(set.m_root);
        }
    }
    while (!stack_.empty()) {
        const Pending pending = stack_.back();
        stack_.pop_back();
        if (beyond(pending.entry)) {
            continue;
        }
        const btDbvtNode& node = *pending.node;
        if (node.isinternal()) {
            // The nearer child goes on top, so hits come early and cut the rest short.
            const std::size_t before = stack_.size();
            push(node.childs[0]);
            push(node.childs[1]);
            if (stack_.size() == before + 2 && stack_[before].entry < stack_[before + 1].entry) {
                std::swap(stack_[before], stack_[before + 1]);
            }
            continue;
        }
        const auto* proxy = static_cast<const btBroadphaseProxy*>(node.data);
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter.Accepts(object)) {
            continue;
        }
        ColliderBody* body = BodyOf(object);
        if (const std::optional<RayEntry> entry = RayEnter(*body, from, to)) {
            nearest.Offer({body, entry->point, entry->normal, entry->fraction});
            if (const std::optional<float> cutoff = nearest.Cutoff()) {
                reach = *cutoff * ray.length + shortfall;
            }
        }
    }
    return nearest.Take();
}

}  // namespace engine::physics_detail
