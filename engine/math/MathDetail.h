#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/LengthDetail.h"

// Internal helpers shared by the value types; not part of the public API.
namespace engine::detail {

inline void CheckComponentIndex(int index, int count, const char* typeName) {
    if (index < 0 || index >= count) {
        throw std::out_of_range(std::string("Invalid ") + typeName +
                                " index: " + std::to_string(index));
    }
}

// -1 for a character that is not a hex digit.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// Unsigned angle in degrees; 0 when either vector is (near) zero.
template <typename V>
float AngleDegrees(const V& from, const V& to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    float cosine = V::Dot(from, to) / denominator;
    cosine = cosine < -1.0f ? -1.0f : (cosine > 1.0f ? 1.0f : cosine);
    return std::acos(cosine) * (180.0f / 3.14159265358979323846f);
}

// Some unit vector perpendicular to a unit 3D vector.
template <typename V>
V AnyPerpendicular(const V& unit) {
    const V candidate = V::Cross(unit, V::up);
    if (candidate.SqrMagnitude() > 1e-6f) {
        return candidate.Normalized();
    }
    return V::Cross(unit, V::right).Normalized();
}

}  // namespace engine::detail
