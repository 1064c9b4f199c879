#include "engine/physics/internal/SureTouch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::physics_detail {
namespace {

// Wider than the error of Bullet's searches near the surface.
constexpr float kUnsureBand = 1e-3f;

using Swept = TouchShape::Swept;
using TouchBox = TouchShape::Box;

Touch Judge(float distance, float reach) {
    if (distance < reach - kUnsureBand) {
        return Touch::Yes;
    }
    return distance > reach + kUnsureBand ? Touch::No : Touch::Unsure;
}

// The squared distance of from + t * along (t in 0..1) to a box of half extents around the
// origin: a sum of per-axis convex pieces, quadratic between the points where the segment
// crosses a face plane, so each stretch's minimum is found exactly.
float SquaredSegmentBoxDistance(const btVector3& from, const btVector3& along,
                                const btVector3& half) {
    // Both ends well inside, so the whole segment is: no face plane is crossed, and the pieces
    // at every point of it are zero.
    bool inside = true;
    for (int axis = 0; inside && axis < 3; ++axis) {
        const float reach = half[axis] - kUnsureBand;
        inside = std::fabs(from[axis]) < reach && std::fabs(from[axis] + along[axis]) < reach;
    }
    if (inside) {
        return 0.0f;
    }
    // In order, each new cut put in its place between 0 and 1; unused cuts stay at the end:
    // empty stretches.
    std::array<float, 8> cuts{};
    cuts.fill(1.0f);
    cuts[0] = 0.0f;
    std::size_t count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.0f) {
            continue;
        }
        for (const float side : {-half[axis], half[axis]}) {
            const float t = (side - from[axis]) / along[axis];
            if (t > 0.0f && t < 1.0f) {
                std::size_t at = count++;
                for (; cuts[at - 1] > t; --at) {
                    cuts[at] = cuts[at - 1];
                }
                cuts[at] = t;
            }
        }
    }
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float start = cuts[i];
        const float end = cuts[i + 1];
        // The same stretch again gives the same minimum.
        if (i > 0 && cuts[i - 1] == start && start == end) {
            continue;
        }
        const float middle = (start + end) * 0.5f;
        // g(t) = a t^2 + b t + c over this stretch.
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float at = from[axis] + along[axis] * middle;
            const float face = at > half[axis] ? half[axis] : (at < -half[axis] ? -half[axis] : at);
            if (face == at) {
                continue;
            }
            const float offset = from[axis] - face;
            a += along[axis] * along[axis];
            b += 2.0f * offset * along[axis];
            c += offset * offset;
        }
        const float t = a > 0.0f ? std::clamp(-b / (2.0f * a), start, end) : start;
        for (const float probe : {t, start, end}) {
            best = std::min(best, std::max(0.0f, (a * probe + b) * probe + c));
        }
    }
    return best;
}

Touch SweptSwept(const Swept& a, const Swept& b) {
    // Only a point against a segment has a short closed form; two segments are left to Bullet.
    const Swept* point = a.from == a.to ? &a : (b.from == b.to ? &b : nullptr);
    if (point == nullptr) {
        return Touch::Unsure;
    }
    const Swept& segment = point == &a ? b : a;
    const btVector3 along = segment.to - segment.from;
    const float length2 = along.length2();
    const float t = length2 > 0.0f
                        ? std::clamp((point->from - segment.from).dot(along) / length2, 0.0f, 1.0f)
                        : 0.0f;
    const float distance = (point->from - (segment.from + along * t)).length();
    return Judge(distance, a.radius + b.radius);
}

Touch SweptBox(const Swept& swept, const TouchBox& box) {
    const btTransform toBox = box.placement.inverse();
    const btVector3 from = toBox * swept.from;
    const btVector3 along = toBox * swept.to - from;
    const float distance = std::sqrt(SquaredSegmentBoxDistance(from, along, box.core));
    return Judge(distance, swept.radius + box.margin);
}

// Separating axes of two boxes of those half extents: whether one separates them by more than
// the gap.
bool Separated(const TouchBox& a, const btVector3& halfA, const TouchBox& b, const btVector3& halfB,
               float gap) {
    const btMatrix3x3& axesA = a.placement.getBasis();
    const btMatrix3x3& axesB = b.placement.getBasis();
    const btVector3 between = b.placement.getOrigin() - a.placement.getOrigin();
    const auto separates = [&](btVector3 axis) {
        const float length = axis.length();
        if (length < 1e-6f) {
            return false;
        }
        axis /= length;
        float reach = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reach += halfA[i] * std::fabs(axesA.getColumn(i).dot(axis)) +
                     halfB[i] * std::fabs(axesB.getColumn(i).dot(axis));
        }
        return std::fabs(between.dot(axis)) - reach > gap;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA.getColumn(i)) || separates(axesB.getColumn(i))) {
            return true;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(axesA.getColumn(i).cross(axesB.getColumn(j)))) {
                return true;
            }
        }
    }
    return false;
}

Touch BoxBox(const TouchBox& a, const TouchBox& b) {
    const btVector3 fullA = a.core + btVector3(a.margin, a.margin, a.margin);
    const btVector3 fullB = b.core + btVector3(b.margin, b.margin, b.margin);
    // The rounded boxes lie inside the full ones and hold the cores, which overlap deeper than
    // both margins when they meet.
    if (Separated(a, fullA, b, fullB, kUnsureBand)) {
        return Touch::No;
    }
    return Separated(a, a.core, b, b.core, 0.0f) ? Touch::Unsure : Touch::Yes;
}

}  // namespace

Touch SureTouch(const TouchShape& a, const TouchShape& b) {
    if (a.swept && b.swept) {
        return SweptSwept(*a.swept, *b.swept);
    }
    if (a.swept && b.box) {
        return SweptBox(*a.swept, *b.box);
    }
    if (a.box && b.swept) {
        return SweptBox(*b.swept, *a.box);
    }
    if (a.box && b.box) {
        return BoxBox(*a.box, *b.box);
    }
    return Touch::Unsure;
}

}  // namespace engine::physics_detail
