#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/physics/internal/SureTouch.h"

namespace engine::physics_detail {

// SureTouch's answers for pairs of boxes, kept while neither box moves or changes: a still
// trigger zone among still crates asks the same costly question every step. Other pairs are
// judged afresh. The shapes of one step are worked out once: a body meets several triggers.
class TouchMemo {
public:
    // The body's shape as placed now, while bodies do not move until the next sweep.
    const TouchShape& ShapeOf(const ColliderBody& body);
    Touch Judge(int probeId, const TouchShape& probe, int otherId, const TouchShape& other);
    // Drops the pairs not judged and the shapes not asked for since the last call; the shapes
    // kept are worked out again when next asked for.
    void Sweep();

private:
    struct Shape {
        TouchShape shape;
        // Since the last sweep.
        bool fresh = true;
    };

    // By collider id.
    std::unordered_map<int, Shape> shapes_;
    struct Entry {
        TouchShape::Box probe;
        TouchShape::Box other;
        Touch touch = Touch::Unsure;
        // Since the last sweep.
        bool judged = false;
    };

    // By probe id, then other id.
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine::physics_detail
