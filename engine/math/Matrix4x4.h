#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Column-vector 4x4 matrix: Multiply(point) is M * p, and A * B applies B first.
struct Matrix4x4 {
    // m[row][column]
    float m[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    float& operator()(int row, int column) { return m[row][column]; }
    float operator()(int row, int column) const { return m[row][column]; }

    Vector4 GetRow(int row) const;
    Vector4 GetColumn(int column) const;
    void SetRow(int row, const Vector4& v);
    void SetColumn(int column, const Vector4& v);

    // Translation, then rotation, then scale, applied to a point as T * R * S * p.
    static Matrix4x4 TRS(const Vector3& translation, const Quaternion& rotation,
                         const Vector3& scale) {
        Matrix4x4 result = Rotate(rotation);
        for (int r = 0; r < 3; ++r) {
            result.m[r][0] *= scale.x;
            result.m[r][1] *= scale.y;
            result.m[r][2] *= scale.z;
        }
        result.m[0][3] = translation.x;
        result.m[1][3] = translation.y;
        result.m[2][3] = translation.z;
        return result;
    }
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation) {
        const Quaternion q = rotation.Normalized();
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 result = identity;
        result.m[0][0] = 1.0f - 2.0f * (yy + zz);
        result.m[0][1] = 2.0f * (xy - wz);
        result.m[0][2] = 2.0f * (xz + wy);
        result.m[1][0] = 2.0f * (xy + wz);
        result.m[1][1] = 1.0f - 2.0f * (xx + zz);
        result.m[1][2] = 2.0f * (yz - wx);
        result.m[2][0] = 2.0f * (xz - wy);
        result.m[2][1] = 2.0f * (yz + wx);
        result.m[2][2] = 1.0f - 2.0f * (xx + yy);
        return result;
    }
    static Matrix4x4 Scale(const Vector3& scale);

    Matrix4x4 Transpose() const;
    // General inverse; the zero matrix when singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    bool IsIdentity() const;
    constexpr Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Rotation of an orthogonal (possibly scaled) matrix.
    Quaternion GetRotation() const;
    // Lengths of the first three columns.
    Vector3 GetLossyScale() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform, ignoring the bottom row.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& point) const {
        return MultiplyVector(point) + GetPosition();
    }
    // Direction: rotation and scale only.
    constexpr Vector3 MultiplyVector(const Vector3& vector) const {
        return {m[0][0] * vector.x + m[0][1] * vector.y + m[0][2] * vector.z,
                m[1][0] * vector.x + m[1][1] * vector.y + m[1][2] * vector.z,
                m[2][0] * vector.x + m[2][1] * vector.y + m[2][2] * vector.z};
    }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace engine
