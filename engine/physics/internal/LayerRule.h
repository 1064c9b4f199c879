#pragma once

#include <array>

#include "engine/physics/Layers.h"

namespace engine::physics_detail {

// The pairs of layers whose colliders ignore each other; all others collide.
class LayerRule {
public:
    // Logs an error and changes nothing for a layer outside 0..31.
    void SetIgnored(int first, int second, bool ignore);
    // A layer outside 0..31 collides with everything.
    bool Collide(int first, int second) const;
    // The layers that collide with the layer.
    LayerMask CollidingWith(int layer) const;
    // No pair is ignored.
    bool AllCollide() const { return !anyIgnored_; }

private:
    static constexpr int kLayers = 32;

    std::array<LayerMask, kLayers> ignored_{};
    bool anyIgnored_ = false;
};

}  // namespace engine::physics_detail
