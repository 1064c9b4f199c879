/*
 * Defines the float 2D vector used for points, sizes and directions, along with its named
 * constants. Operators return new values, and the compound forms assign the result of the matching
 * binary operator, so both give the same arithmetic. Cheap component arithmetic is inline here,
 * while operations needing square roots or angle helpers are only declared.
 */
#pragma once

#include <limits>

namespace engine {

// Single-precision 2D vector. Equality is approximate: squared difference below 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Only declared here because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    // Skips the square root, so prefer it for comparing lengths; compare it with a squared limit.
    float SqrMagnitude() const { return x * x + y * y; }
    // Zero when the length is 1e-5 or less.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    void Set(float xValue, float yValue) {
        x = xValue;
        y = yValue;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Values of t outside [0, 1] extrapolate beyond a or b.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Degrees, positive counter-clockwise (from +x towards +y).
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    // Component-wise, as the engine's vectors multiply.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }

    // The squared limit means points closer than 1e-5 count as equal. This is not transitive: a
    // may equal b and b equal c while a and c differ, so do not pair it with a hash or use it for
    // exact keys.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

// A free function is needed for the scalar to stand on the left.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Inline allows these definitions to sit in a header included by many source files without
// breaking the one-definition rule.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{std::numeric_limits<float>::infinity(),
                                                   std::numeric_limits<float>::infinity()};
inline constexpr Vector2 Vector2::negativeInfinity{-std::numeric_limits<float>::infinity(),
                                                   -std::numeric_limits<float>::infinity()};

}  // namespace engine
