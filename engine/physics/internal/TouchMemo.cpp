/*
 * Saves repeated work in touch tests at two levels: a body's placed shape is kept in the body for
 * one round, and the verdict on a pair of boxes is kept across rounds until either box differs.
 * Sweep closes a round, so it has to run after bodies move and before shapes are asked for again.
 */
#include "engine/physics/internal/TouchMemo.h"

#include <atomic>
#include <bit>

#include "engine/physics/internal/ColliderBody.h"

namespace engine::physics_detail {
namespace {

// Bit for bit, so that an answer is reused only for the very same arithmetic.
bool Same(float a, float b) {
    // Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to an identical NaN.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(const btVector3& a, const btVector3& b) {
    return Same(a.x(), b.x()) && Same(a.y(), b.y()) && Same(a.z(), b.z());
}

bool Same(const TouchShape::Box& a, const TouchShape::Box& b) {
    const btMatrix3x3& basisA = a.placement.getBasis();
    const btMatrix3x3& basisB = b.placement.getBasis();
    return Same(a.placement.getOrigin(), b.placement.getOrigin()) && Same(basisA[0], basisB[0]) &&
           Same(basisA[1], basisB[1]) && Same(basisA[2], basisB[2]) && Same(a.core, b.core) &&
           Same(a.margin, b.margin);
}

}  // namespace

std::uint64_t TouchMemo::NewRound() {
    // Shared by all memos; counting starts at 1, so 0 is not handed out.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

const TouchShape& TouchMemo::ShapeOf(const ColliderBody& body) {
    if (body.touchShapeRound != round_) {
        body.touchShape = TouchShape(body);
        body.touchShapeRound = round_;
    }
    return body.touchShape;
}

Touch TouchMemo::Judge(int probeId, const TouchShape& probe, int otherId, const TouchShape& other) {
    if (!probe.box || !other.box) {
        return SureTouch(probe, other);
    }
    // The probe id fills the upper half, so (1, 2) and (2, 1) are separate entries. The unsigned
    // cast stops a negative other id from spilling into that half.
    const std::uint64_t key = (std::uint64_t{static_cast<std::uint32_t>(probeId)} << 32) |
                              static_cast<std::uint32_t>(otherId);
    const auto [at, added] = entries_.try_emplace(key);
    Entry& entry = at->second;
    if (added || !Same(entry.probe, *probe.box) || !Same(entry.other, *other.box)) {
        entry.probe = *probe.box;
        entry.other = *other.box;
        entry.touch = SureTouch(probe, other);
    }
    entry.judged = true;
    return entry.touch;
}

void TouchMemo::Sweep() {
    // Must come before the flags are cleared, or every entry would be dropped.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.judged; });
    for (auto& [key, entry] : entries_) {
        entry.judged = false;
    }
    round_ = NewRound();
}

}  // namespace engine::physics_detail
