#pragma once

#include <algorithm>
#include <compare>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine::physics_detail {

// An unordered pair of colliders by id, so pairs sort the same in every run.
struct PairKey {
    int low = 0;
    int high = 0;

    PairKey(int a, int b) : low(std::min(a, b)), high(std::max(a, b)) {}
    auto operator<=>(const PairKey&) const = default;
    bool Involves(int id) const { return low == id || high == id; }
};

struct ColliderPair {
    Ref<Collider> first;
    Ref<Collider> second;
};

}  // namespace engine::physics_detail
