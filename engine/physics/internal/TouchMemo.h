#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/physics/internal/SureTouch.h"

namespace engine::physics_detail {

// SureTouch's answers for pairs of boxes, kept while neither box moves or changes: a still
// trigger zone among still crates asks the same costly question every step. Other pairs are
// judged afresh.
class TouchMemo {
public:
    Touch Judge(int probeId, const TouchShape& probe, int otherId, const TouchShape& other);
    // Drops the pairs not judged since the last call.
    void Sweep();

private:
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
