/*
 * Defines a four-float value type whose arithmetic is inline and works component by component.
 * Length, distance and equality all come down to Dot, reached through SqrMagnitude. Bodies that
 * lean on sqrt or the shared helpers are only declared here.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Single-precision 4-component vector (shader parameters, homogeneous points).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // w is 0 unless given. Under a 4x4 transform a w of 0 ignores translation, so a point needs w
    // = 1 passed explicitly.
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr explicit Vector4(const Vector3& v, float wValue = 0.0f)
        : x(v.x), y(v.y), z(v.z), w(wValue) {}
    // Drops w without dividing by it, so a homogeneous point must be divided by its w first.
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    float SqrMagnitude() const { return Dot(*this, *this); }
    // Zero when the length is 1e-5 or less.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    static Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(const Vector4& o) const {
        return {x + o.x, y + o.y, z + o.z, w + o.w};
    }
    constexpr Vector4 operator-(const Vector4& o) const {
        return {x - o.x, y - o.y, z - o.z, w - o.w};
    }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
    Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }

    // Equal means closer than about 1e-5, since the squared distance is compared with 1e-10: a gap
    // of 5e-6 in x passes, 2e-5 does not. This is not transitive, and a NaN component makes a
    // vector unequal even to itself.
    bool operator==(const Vector4& o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(const Vector4& o) const { return !(*this == o); }
};

constexpr Vector4 operator*(float s, const Vector4& v) {
    return v * s;
}

// Defined after the struct because a constexpr object needs the complete type; inline lets several
// source files include this header without clashing definitions.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
