#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Unit rotation quaternion. Euler angles are degrees applied about z, then x, then y
// (q = y * x * z). Rotations follow the left-handed frame: a positive angle about +y turns
// +z (forward) towards +x (right); a positive angle about +z turns +x towards +y, which is
// counter-clockwise on screen.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static const Quaternion identity;

    float& operator[](int index);
    float operator[](int index) const;

    // Euler angles in degrees, each wrapped to [0, 360).
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
    // Angle in degrees and unit axis; the axis is +x for the identity.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // The identity when the length is below 1e-12.
    Quaternion Normalized() const {
        const float length = detail::Sqrt(Dot(*this, *this));
        if (length < 1e-12f) {
            return identity;
        }
        return {x / length, y / length, z / length, w / length};
    }
    void Normalize() { *this = Normalized(); }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) {
        return Euler(degrees.x, degrees.y, degrees.z);
    }
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Rotation whose +z is forward and whose +y lies in the plane of forward and up. A zero
    // forward gives the identity; an up parallel to forward is replaced so a result still exists.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);
    // Shortest rotation taking the direction from to the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The identity for a (near) zero quaternion.
    static constexpr Quaternion Inverse(const Quaternion& q) {
        const float sqrLength = Dot(q, q);
        if (sqrLength < 1e-24f) {
            return identity;
        }
        return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
    }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations; 0 when they are equal (see operator==).
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Normalised lerp along the shorter arc; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta; takes to as is when they are equal.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);

    // Applies o first, then this.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // Equal when the 4-component dot exceeds 1 - 1e-6.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
