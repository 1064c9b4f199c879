/*
 * Keeps ignored layer pairs as one mask per layer, written from both sides so a check reads the
 * same in either order.
 */
#include "engine/physics/internal/LayerRule.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::physics_detail {
namespace {

bool Known(int layer) {
    return LayerBit(layer) != 0;
}

}  // namespace

void LayerRule::SetIgnored(int first, int second, bool ignore) {
    if (!Known(first) || !Known(second)) {
        log::Error("Physics: no layer collision rule for layers " + std::to_string(first) +
                   " and " + std::to_string(second) + ": layers are 0 to 31");
        return;
    }
    if (ignore) {
        ignored_[first] |= LayerBit(second);
        ignored_[second] |= LayerBit(first);
    } else {
        ignored_[first] &= ~LayerBit(second);
        ignored_[second] &= ~LayerBit(first);
    }
    // Rescanned because clearing one pair may leave others ignored.
    anyIgnored_ =
        std::any_of(ignored_.begin(), ignored_.end(), [](LayerMask layers) { return layers != 0; });
}

bool LayerRule::Collide(int first, int second) const {
    // Only the first layer is used as an index, so only it is checked; an unknown second has a
    // zero bit and collides.
    return !Known(first) || (ignored_[first] & LayerBit(second)) == 0;
}

LayerMask LayerRule::CollidingWith(int layer) const {
    return Known(layer) ? ~ignored_[layer] : kAllLayers;
}

}  // namespace engine::physics_detail
