/*
 * Checks 4x4 transforms built from translation, rotation and scale, their decomposition, inverse
 * and projection. Elements are addressed as row, column, and vectors are multiplied from the
 * right, so the rightmost factor of a product acts first.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(Matrix4x4, TrsTransformsPointsAndDirections) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    // Scale, then rotate, then translate.
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward), Vector3{1, 2, 3} + Vector3{4, 0, 0});
    // Up grows to 3, the yaw leaves it alone, and the translation gives (1, 2 + 3, 3).
    ExpectNear(m.MultiplyPoint(Vector3::up), {1, 5, 3});
    // Directions skip the translation.
    ExpectNear(m.MultiplyVector(Vector3::forward), {4, 0, 0});
    ExpectNear(m.GetPosition(), {1, 2, 3});
    ExpectNear(m.GetLossyScale(), {2, 3, 4});
    ExpectSameRotation(m.GetRotation(), rotation);
    // A rotation has determinant 1, so only the scales count: 2 * 3 * 4 = 24.
    EXPECT_NEAR(m.Determinant(), 24.0f, 1e-3f);
    EXPECT_EQ(m, Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(rotation) *
                     Matrix4x4::Scale({2, 3, 4}));
}

TEST(Matrix4x4, InverseAndTranspose) {
    const Matrix4x4 m = Matrix4x4::TRS({-4, 0.5f, 7}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f});
    EXPECT_EQ(m * m.Inverse(), Matrix4x4::identity);
    EXPECT_TRUE((m.Inverse() * m).IsIdentity());
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({3, -2, 1})), {3, -2, 1});
    EXPECT_EQ(m.Transpose().Transpose(), m);
    EXPECT_EQ(m.Transpose()(0, 3), m(3, 0));
    // Flattening y makes the determinant 0; a matrix without an inverse yields zero, not
    // infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 projective = Matrix4x4::identity;
    projective(3, 2) = 1.0f;  // w = z
    projective(3, 3) = 0.0f;
    // Here w is 2, so the point is halved; the 3x4 form ignores the last row and returns it
    // undivided.
    ExpectNear(projective.MultiplyPoint({2, 4, 2}), {1, 2, 1});
    ExpectNear(projective.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2});
    EXPECT_EQ(projective.GetRow(3), Vector4(0, 0, 1, 0));
    EXPECT_EQ(projective.GetColumn(2), Vector4(0, 0, 1, 1));
}

}  // namespace
}  // namespace engine
