/*
 * Defines an integer 3D vector with exact equality and a std::hash specialisation, which together
 * let it key unordered containers. Component arithmetic is inline and stays in int, so results
 * must fit that type. Lengths come back as float, and conversion from the float vector goes
 * through an explicit choice of rounding, floor or ceiling.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Vector3.h"

namespace engine {

// Integer 3D vector; exact equality and hashable.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // The default z lets a 2D position be written with two arguments.
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0)
        : x(xValue), y(yValue), z(zValue) {}
    // Kept explicit because large components lose precision in float, which is exact for all
    // integers only up to 2^24.
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    int& operator[](int index);
    int operator[](int index) const;

    float Magnitude() const;
    // The int sum can overflow even when each square fits: (30000, 30000, 30000) needs 2.7e9.
    // Magnitude() avoids this by summing in double.
    int SqrMagnitude() const { return x * x + y * y + z * z; }

    static float Distance(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b);
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b);
    // This is the way to multiply component by component; operator* here accepts only an int
    // factor.
    static Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Saturating, half to even.
    static Vector3Int RoundToInt(const Vector3& v);
    static Vector3Int FloorToInt(const Vector3& v);
    // Rounds towards positive infinity, so -1.5 becomes -1 and 1.2 becomes 2.
    static Vector3Int CeilToInt(const Vector3& v);

    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator+(const Vector3Int& o) const {
        return {x + o.x, y + o.y, z + o.z};
    }
    constexpr Vector3Int operator-(const Vector3Int& o) const {
        return {x - o.x, y - o.y, z - o.z};
    }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    // Integer division, truncating toward zero.
    constexpr Vector3Int operator/(int s) const { return {x / s, y / s, z / s}; }
    Vector3Int& operator+=(const Vector3Int& o) { return *this = *this + o; }
    Vector3Int& operator-=(const Vector3Int& o) { return *this = *this - o; }
    Vector3Int& operator*=(int s) { return *this = *this * s; }

    // Exact comparison keeps equality consistent with the hash: equal vectors have identical
    // components and so hash alike.
    constexpr bool operator==(const Vector3Int&) const = default;
};

constexpr Vector3Int operator*(int s, const Vector3Int& v) {
    return v * s;
}

// Defined after the struct because a constexpr object needs its complete type.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
// +z is forward, matching the left-handed frame of the float vector.
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace engine

// Declared next to the type so that including this header is enough to use it in
// std::unordered_map or std::unordered_set.
template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept;
};
