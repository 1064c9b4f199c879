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
    // The body's shape as placed now, while bodies do not move until the next sweep. Kept in
    // the body.
    const TouchShape& ShapeOf(const ColliderBody& body);
    Touch Judge(int probeId, const TouchShape& probe, int otherId, const TouchShape& other);
    // Drops the pairs not judged since the last call; every shape is worked out again when
    // next asked for.
    void Sweep();

private:
    // Shapes in a body belong to the memo whose round they were worked out in: no two memos
    // and no two rounds share a number.
    static std::uint64_t NewRound();

    struct Entry {
        TouchShape::Box probe;
        TouchShape::Box other;
        Touch touch = Touch::Unsure;
        // Since the last sweep.
        bool judged = false;
    };

    // By probe id, then other id.
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t round_ = NewRound();
};

}  // namespace engine::physics_detail
