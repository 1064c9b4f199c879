/*
 * Implements grid vector indexing, lengths, component-wise limits, float-to-int conversion and
 * hashing. The hash works on the exact components, matching the exact equality of the type.
 */
#include "engine/math/Vector2Int.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {

int& Vector2Int::operator[](int index) {
    detail::CheckComponentIndex(index, 2, "Vector2Int");
    return index == 0 ? x : y;
}

int Vector2Int::operator[](int index) const {
    detail::CheckComponentIndex(index, 2, "Vector2Int");
    return index == 0 ? x : y;
}

float Vector2Int::Magnitude() const {
    // Widening before multiplying avoids int overflow: 50000 squared is 2.5e9, beyond a 32-bit
    // int.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // The subtraction is still done in int, so each component difference must fit.
    return (a - b).Magnitude();
}

Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

}  // namespace engine

std::size_t std::hash<engine::Vector2Int>::operator()(const engine::Vector2Int& v) const noexcept {
    // Going through uint32 stops a negative y from sign-extending over x: (1, -1) packs to
    // 0x00000001FFFFFFFF.
    const auto packed = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
                        static_cast<std::uint32_t>(v.y);
    return std::hash<std::uint64_t>{}(packed);
}
