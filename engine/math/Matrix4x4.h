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
                         const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);

    Matrix4x4 Transpose() const;
    // General inverse; the zero matrix when singular.
    Matrix4x4 Inverse() const;
    float Determinant() const;
    bool IsIdentity() const;
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Rotation of an orthogonal (possibly scaled) matrix.
    Quaternion GetRotation() const;
    // Lengths of the first three columns.
    Vector3 GetLossyScale() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform, ignoring the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction: rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

}  // namespace engine
