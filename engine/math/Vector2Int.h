/*
 * Defines an integer 2D vector for grid cells, with exact equality and a std::hash specialisation
 * so it can key unordered containers. Arithmetic stays in int and must not overflow, while lengths
 * are returned as float. Converting to the float vector is an explicit cast, and coming back
 * requires choosing a rounding mode.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "engine/math/Vector2.h"

namespace engine {

// Integer 2D vector for grids; exact equality and hashable.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}
    // Explicit because float holds consecutive integers exactly only up to 2^24: 16777217 turns
    // into 16777216.
    constexpr explicit operator Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    int& operator[](int index);
    int operator[](int index) const;

    float Magnitude() const;
    // The whole sum must fit in int: 46340 squared fits in 32 bits, 46341 squared does not.
    // Magnitude() computes in double instead.
    int SqrMagnitude() const { return x * x + y * y; }

    static float Distance(Vector2Int a, Vector2Int b);
    static Vector2Int Min(Vector2Int a, Vector2Int b);
    static Vector2Int Max(Vector2Int a, Vector2Int b);
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Saturating, half to even.
    static Vector2Int RoundToInt(Vector2 v);
    // Rounds towards negative infinity, so -0.5 lands in cell -1, where a plain cast would give 0.
    static Vector2Int FloorToInt(Vector2 v);
    static Vector2Int CeilToInt(Vector2 v);

    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(Vector2Int o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    // Integer division, truncating toward zero.
    constexpr Vector2Int operator/(int s) const { return {x / s, y / s}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    Vector2Int& operator*=(int s) { return *this = *this * s; }

    // Compares both components exactly; the compiler derives != from it.
    constexpr bool operator==(const Vector2Int&) const = default;
};

constexpr Vector2Int operator*(int s, Vector2Int v) {
    return v * s;
}

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine

// Must be visible before an unordered container keyed by this type is instantiated, hence its
// place beside the type.
template <>
struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept;
};
