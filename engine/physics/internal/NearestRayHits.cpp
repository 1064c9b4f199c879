#include "engine/physics/internal/NearestRayHits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/physics/internal/CollisionWorld.h"
#include "engine/physics/internal/Primitives.h"

namespace engine::physics_detail {
namespace {

bool Nearer(const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->Id() < b.body->Id();
}

// Four floats worked on at once; the fourth lane is never read.
using Lanes = float __attribute__((vector_size(16)));
static_assert(sizeof(btVector3) == sizeof(Lanes), "a vector's floats fill the lanes");

Lanes LanesOf(const btVector3& v) {
    Lanes lanes;
    std::memcpy(&lanes, &v[0], sizeof(lanes));
    return lanes;
}

// The ray as Bullet's broadphase test takes it: a unit direction's inverse and the length.
struct Slabs {
    Slabs(const btVector3& rayFrom, const btVector3& rayTo) {
        const btVector3 along = rayTo - rayFrom;
        const btVector3 direction = along.normalized();
        btVector3 inverse;
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
        }
        from = LanesOf(rayFrom);
        inverses = LanesOf(inverse);
        length = along.length();
    }

    // Bullet's slab test in its own arithmetic, so the same boxes pass with the same entries,
    // the three slabs solved at once. Rounding keeps the order of products, so a slab's smaller
    // one is the plane Bullet picks by the direction's sign; its pairwise rejections amount to
    // the latest entry coming after the earliest exit.
    bool Meets(const btDbvtAabbMm& box, float& entry) const {
        const Lanes low = (LanesOf(box.Mins()) - from) * inverses;
        const Lanes high = (LanesOf(box.Maxs()) - from) * inverses;
        const Lanes nearer = low < high ? low : high;
        const Lanes farther = low > high ? low : high;
        const float enter = std::max(std::max(nearer[0], nearer[1]), nearer[2]);
        const float leave = std::min(std::min(farther[0], farther[1]), farther[2]);
        entry = enter;
        return enter <= leave && enter < length && leave > 0.0f;
    }

    Lanes from;
    Lanes inverses;
    float length = 0.0f;
};

// The boxes the ray meets, nearest first on a stack the caller sizes. The walk calls nothing,
// so the ray stays in registers between leaves.
class BoxWalk {
public:
    BoxWalk(const Slabs& ray, NearestRayHits::Pending* stack) : ray_(ray), stack_(stack) {}

    void Push(const btDbvtNode* node, float reach) {
        float entry = 0.0f;
        if (ray_.Meets(node->volume, entry) && !(entry > reach)) {
            stack_[top_++] = {node, entry};
        }
    }

    // The next leaf whose box starts within reach, or none when no box is left.
    const btDbvtNode* NextLeaf(float reach) {
        while (top_ > 0) {
            const NearestRayHits::Pending pending = stack_[--top_];
            if (pending.entry > reach) {
                continue;
            }
            const btDbvtNode* node = pending.node;
            if (node->isleaf()) {
                return node;
            }
            // The nearer child goes on top, so hits come early and cut the rest short.
            const std::size_t before = top_;
            Push(node->childs[0], reach);
            Push(node->childs[1], reach);
            if (top_ == before + 2 && stack_[before].entry < stack_[before + 1].entry) {
                std::swap(stack_[before], stack_[before + 1]);
            }
        }
        return nullptr;
    }

private:
    Slabs ray_;
    NearestRayHits::Pending* stack_;
    std::size_t top_ = 0;
};

// How far the entry solved on a shape may fall short of the slab entry of a box holding it. A
// ray that grazes a round shape takes a square root of a difference that has lost float
// precision, so the shortfall may reach the root of the float epsilon times the sizes involved;
// a box is passed over only when it starts farther than this beyond the limit-th hit.
float Shortfall(const btVector3& from, float length) {
    const float precision = 4.0f * std::sqrt(std::numeric_limits<float>::epsilon());
    return precision * (1.0f + from.length() + length);
}

bool SamePoint(const btVector3& a, const btVector3& b) {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

// Strictly inside, so every ray from the point, whichever way, passes the box's slab test.
bool Holds(const btDbvtAabbMm& box, const btVector3& point) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!(box.Mins()[axis] < point[axis] && point[axis] < box.Maxs()[axis])) {
            return false;
        }
    }
    return true;
}

float SquaredDistance(const btDbvtAabbMm& box, const btVector3& point) {
    float sum = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float outside =
            std::max({box.Mins()[axis] - point[axis], 0.0f, point[axis] - box.Maxs()[axis]});
        sum += outside * outside;
    }
    return sum;
}

// Holds the nearest `limit` hits in the caller's buffer; sorted once it is full.
class Nearest {
public:
    Nearest(std::vector<RawHit>& hits, std::size_t limit) : hits_(hits), limit_(limit) {
        hits_.clear();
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

    std::span<const RawHit> Sorted() {
        if (hits_.size() < limit_) {
            std::sort(hits_.begin(), hits_.end(), Nearer);
        }
        return hits_;
    }

private:
    std::vector<RawHit>& hits_;
    std::size_t limit_;
};

}  // namespace

std::span<const RawHit> NearestRayHits::Find(const btDbvtBroadphase& broadphase,
                                             const btVector3& from, const btVector3& to,
                                             const QueryFilter& filter, std::size_t limit) {
    if (limit == 0) {
        return {};
    }
    const Slabs ray(from, to);
    const float shortfall = Shortfall(from, ray.length);
    Nearest nearest(hits_, limit);
    // Farthest entry a box may have and still hold a kept hit.
    float reach = std::numeric_limits<float>::infinity();
    // Every node is pushed at most once, so the stack never outgrows the trees and the walk
    // needs no growth checks.
    std::size_t nodes = 0;
    for (const btDbvt& set : broadphase.m_sets) {
        nodes += 2 * static_cast<std::size_t>(set.m_leaves);
    }
    if (stack_.size() < nodes) {
        stack_.resize(nodes);
    }
    BoxWalk walk(ray, stack_.data());
    const bool fanned = FanFrom(broadphase, from);
    if (!fanned) {
        for (const btDbvt& set : broadphase.m_sets) {
            if (set.m_root != nullptr) {
                walk.Push(set.m_root, reach);
            }
        }
    }
    // The fan's nodes are walked nearest first, each once the ones before it are done, as if
    // all waited on the stack. A box's slab entry is no nearer than its distance but for
    // rounding, which the shortfall covers, so once one lies beyond reach the rest do too.
    std::size_t nextFan = fanned ? 0 : fan_.size();
    for (;;) {
        const btDbvtNode* leaf = walk.NextLeaf(reach);
        if (leaf == nullptr) {
            if (nextFan == fan_.size() || fan_[nextFan].distance > reach + shortfall) {
                break;
            }
            walk.Push(fan_[nextFan++].node, reach);
            continue;
        }
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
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
    return nearest.Sorted();
}

bool NearestRayHits::FanFrom(const btDbvtBroadphase& broadphase, const btVector3& origin) {
    const bool again = SamePoint(origin, lastOrigin_);
    lastOrigin_ = origin;
    if (fanOrigin_ && SamePoint(origin, *fanOrigin_) && FanHolds(broadphase)) {
        return true;
    }
    // A lone ray does not pay for opening the boxes around its origin.
    if (!again) {
        return false;
    }
    OpenFan(broadphase, origin);
    return true;
}

bool NearestRayHits::FanHolds(const btDbvtBroadphase& broadphase) const {
    for (int set = 0; set < 2; ++set) {
        if (broadphase.m_sets[set].m_root != fanRoots_[set]) {
            return false;
        }
    }
    // Parents come before their children, so a node read here is still in a tree: its parent's
    // link to it was just found unchanged.
    return std::all_of(opened_.begin(), opened_.end(), [](const Opened& opened) {
        return opened.node->childs[0] == opened.children[0] &&
               opened.node->childs[1] == opened.children[1];
    });
}

void NearestRayHits::OpenFan(const btDbvtBroadphase& broadphase, const btVector3& origin) {
    fanOrigin_ = origin;
    opened_.clear();
    std::vector<std::pair<float, const btDbvtNode*>> below;
    std::vector<const btDbvtNode*> open;
    for (int set = 0; set < 2; ++set) {
        fanRoots_[set] = broadphase.m_sets[set].m_root;
        if (fanRoots_[set] != nullptr) {
            open.push_back(fanRoots_[set]);
        }
    }
    while (!open.empty()) {
        const btDbvtNode* node = open.back();
        open.pop_back();
        if (node->isinternal() && Holds(node->volume, origin)) {
            opened_.push_back({node, {node->childs[0], node->childs[1]}});
            open.push_back(node->childs[0]);
            open.push_back(node->childs[1]);
        } else {
            below.emplace_back(SquaredDistance(node->volume, origin), node);
        }
    }
    // Nearest first, the order the walk takes them in.
    std::sort(below.begin(), below.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    fan_.clear();
    for (const auto& [squared, node] : below) {
        fan_.push_back({node, std::sqrt(squared)});
    }
}

}  // namespace engine::physics_detail
