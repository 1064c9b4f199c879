/*
 * Implements indexing, lengths, component-wise limits, float-to-int conversion and hashing for the
 * integer 3D vector. Lengths are computed in double and narrowed to float at the end, and the hash
 * covers the same three components that equality compares.
 */
#include "engine/math/Vector3Int.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/HashCombine.h"
#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {

int& Vector3Int::operator[](int index) {
    detail::CheckComponentIndex(index, 3, "Vector3Int");
    // Any index other than 0 or 1 selects z, so the range check has to come first.
    return index == 0 ? x : (index == 1 ? y : z);
}

int Vector3Int::operator[](int index) const {
    detail::CheckComponentIndex(index, 3, "Vector3Int");
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3Int::Magnitude() const {
    // Each product is widened first, since 50000 squared already exceeds a 32-bit int.
    const double squared =
        static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
    return static_cast<float>(std::sqrt(squared));
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
    return (a - b).Magnitude();
}

Vector3Int Vector3Int::Min(const Vector3Int& a, const Vector3Int& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(const Vector3Int& a, const Vector3Int& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v) {
    // Negative values move away from zero: (-0.5, 1.5, 2) becomes (-1, 1, 2).
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

}  // namespace engine

std::size_t std::hash<engine::Vector3Int>::operator()(const engine::Vector3Int& v) const noexcept {
    // Three 32-bit components do not fit one 64-bit word, so they are folded into a running seed
    // instead of packed.
    std::size_t seed = 0;
    engine::detail::HashCombine(seed, v.x);
    engine::detail::HashCombine(seed, v.y);
    engine::detail::HashCombine(seed, v.z);
    return seed;
}
