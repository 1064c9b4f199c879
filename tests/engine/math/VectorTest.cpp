/*
 * Checks the float vectors in two, three and four dimensions and the integer grid vectors. Several
 * operations have cut-offs, and the tests place values on both sides of them. Vector equality is
 * itself tolerant, so EXPECT_EQ on Vector2 or Vector3 accepts small rounding errors; scalar
 * comparisons state their own tolerance. Degenerate input such as zero vectors or parallel lines
 * gives a defined result and no NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Vector, NormalisingBelowTheCutOffGivesZero) {
    // The cut-off lies between 0.9e-5 and 1.1e-5 in length. The sample directions have length 3 or
    // 1 before scaling, so the column gives the true length of the tested vector.
    const struct {
        float length;
        bool kept;
    } cases[] = {{1.1e-5f, true}, {0.9e-5f, false}, {0.0f, false}, {3.0f, true}};
    for (const auto& c : cases) {
        const Vector3 v3 = Vector3{1.0f, 2.0f, 2.0f} * (c.length / 3.0f);
        const Vector3 expected3 = c.kept ? Vector3{1.0f, 2.0f, 2.0f} / 3.0f : Vector3::zero;
        ExpectNear(v3.Normalized(), expected3, 1e-6f);
        const Vector2 v2 = Vector2{0.6f, 0.8f} * c.length;
        EXPECT_EQ(v2.Normalized(), c.kept ? Vector2(0.6f, 0.8f) : Vector2::zero) << c.length;
        const Vector4 v4 = Vector4{0.5f, 0.5f, 0.5f, 0.5f} * c.length;
        EXPECT_EQ(v4.Normalized(), c.kept ? Vector4(0.5f, 0.5f, 0.5f, 0.5f) : Vector4::zero);
    }
    Vector3 inPlace{0.0f, 0.0f, 5.0f};
    inPlace.Normalize();
    EXPECT_EQ(inPlace, Vector3::forward);
}

TEST(Vector, DistanceIsTheLengthOfTheDifference) {
    const struct {
        Vector3 a, b;
        float distance;
    } cases[] = {
        {{1, 2, 3}, {1, 2, 3}, 0.0f},
        {Vector3::zero, {3, 4, 0}, 5.0f},
        {{-1, -1, -1}, {1, 1, 1}, std::sqrt(12.0f)},
        {{0, 0, 2}, {0, 0, -2}, 4.0f},
    };
    // Both orders are tried because a distance must not depend on which point comes first.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Vector3::Distance(c.a, c.b), c.distance) << c.a << " " << c.b;
        EXPECT_FLOAT_EQ(Vector3::Distance(c.b, c.a), c.distance) << c.b << " " << c.a;
    }
}

TEST(Vector, EqualityIsSquaredDifferenceBelowTenToMinusTen) {
    // An offset of 9e-6 squares to 8.1e-11 and is equal; 2e-5 squares to 4e-10 and is not. Such
    // equality is not transitive: two steps of 9e-6 add up to a difference that no longer passes.
    const struct {
        float offset;
        bool equal;
    } cases[] = {{0.0f, true}, {5e-6f, true}, {9e-6f, true}, {2e-5f, false}, {1e-3f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Vector3(1, 2, 3) == Vector3(1, 2, 3 + c.offset), c.equal) << c.offset;
        EXPECT_EQ(Vector2(1, 2) == Vector2(1 + c.offset, 2), c.equal) << c.offset;
        EXPECT_EQ(Vector3(1, 2, 3) != Vector3(1, 2, 3 + c.offset), !c.equal) << c.offset;
    }
}

TEST(Vector, AnglesFollowTheLeftHandedFrame) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, Vector3::left), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right, {1, 1, 0}), 45.0f, 1e-4f);
    // A zero vector has no direction, and the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // Turning forward to the right about up is positive, as a positive yaw is.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // In the plane, counter-clockwise is positive, which is the opposite sense to a yaw seen from
    // above.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
}

TEST(Vector, ProjectionReflectionAndLimits) {
    // The length of the target cancels out: 10 / 25 of (0, 5, 0) is (0, 2, 0). The zero target
    // below would divide by zero and therefore gives zero.
    ExpectNear(Vector3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0});
    ExpectNear(Vector3::Project({1, 2, 3}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane({1, 2, 3}, Vector3::up), {1, 0, 3});
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up), Vector2(1, 1));
    // The length is 5 and the limit 2.5, so the vector is halved and keeps its direction; the next
    // call is under its limit and changes nothing.
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2.0f, 0.0f});
    ExpectNear(Vector3::ClampMagnitude({3, 4, 0}, 10.0f), {3, 4, 0});
    ExpectNear(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3.0f), {3, 0, 0});
    // Only 1 unit remains and the step is 3, so the result stops at the target.
    ExpectNear(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3.0f), {10, 0, 0});
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1.0f), Vector2(0, 1));
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), {10, 20, 30});
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, 2.0f), {20, 40, 60});
    ExpectNear(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12});
    ExpectNear(Vector3::Min({1, 5, 3}, {2, 3, 4}), {1, 3, 3});
    ExpectNear(Vector3::Max({1, 5, 3}, {2, 3, 4}), {2, 5, 4});
}

TEST(Vector, RotateTowardsTurnsAndResizes) {
    const float quarterTurn = 90.0f * Mathf::Deg2Rad;
    // Angle and length have separate limits. The first row turns by 45 degrees while the length
    // goes from 1 to 1.5, not to the target's 2. In the last row the direction already matches, so
    // only the length changes, from 3 to 2.5.
    const struct {
        Vector3 current, target;
        float maxRadians, maxMagnitude;
        Vector3 expected;
    } cases[] = {
        // Partial turn and partial growth towards a longer target.
        {Vector3::forward, Vector3::right * 2.0f, quarterTurn / 2, 0.5f,
         Vector3{1, 0, 1}.Normalized() * 1.5f},
        // Enough of both: lands on the target.
        {Vector3::forward, Vector3::right * 2.0f, quarterTurn * 2, 5.0f, Vector3::right * 2.0f},
        // Shrinking.
        {Vector3::forward * 3.0f, Vector3::forward, 1.0f, 0.5f, Vector3::forward * 2.5f},
    };
    for (const auto& c : cases) {
        ExpectNear(Vector3::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude),
                   c.expected);
    }
    ExpectNear(Vector3::RotateTowardsDegrees(Vector3::forward, Vector3::right, 30.0f, 0.0f),
               {std::sin(30.0f * Mathf::Deg2Rad), 0.0f, std::cos(30.0f * Mathf::Deg2Rad)});
    // Opposite vectors still turn, about some perpendicular axis.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::back, quarterTurn, 0);
    // The choice of axis is left open, so only the angle turned and the kept length are checked.
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 90.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.0f, 1e-5f);
}

TEST(Vector, ClosestPointsOfTwoLines) {
    const auto crossing =
        Vector3::ClosestPointsOfLines(Vector3::zero, Vector3::right, {0, 1, 5}, Vector3::forward);
    ASSERT_TRUE(crossing.has_value());
    // The arguments are a point and a direction for each line, and lines run both ways: the second
    // starts at z = 5 and is followed backwards to z = 0.
    ExpectNear(crossing->first, Vector3::zero);
    ExpectNear(crossing->second, {0, 1, 0});

    const auto skew =
        Vector3::ClosestPointsOfLines(Vector3::zero, {2, 0, 0}, {3, 2, -1}, {0, 1, 1});
    ASSERT_TRUE(skew.has_value());
    // The directions need not be unit vectors. On the second line y = 2 + t and z = -1 + t, which
    // is closest to the x axis at t = -0.5, giving (3, 1.5, -1.5).
    ExpectNear(skew->first, {3, 0, 0});
    ExpectNear(skew->second, {3, 1.5f, -1.5f});

    // Parallel lines have no single closest pair, and a zero direction describes no line, so both
    // calls return an empty optional.
    EXPECT_FALSE(
        Vector3::ClosestPointsOfLines(Vector3::zero, Vector3::right, Vector3::up, {2, 0, 0}));
    EXPECT_FALSE(
        Vector3::ClosestPointsOfLines(Vector3::zero, Vector3::zero, Vector3::up, Vector3::right));
}

TEST(Vector, ComponentAccessChecksTheIndex) {
    Vector3 v{1, 2, 3};
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    // The cast discards the result on purpose, so that only the throw is of interest.
    EXPECT_THROW(static_cast<void>(v[3]), std::out_of_range);
    EXPECT_THROW(static_cast<void>(Vector2{}[-1]), std::out_of_range);
}

TEST(VectorInt, ExactGridValues) {
    // Equality is exact and order matters: {1, 2} and {2, 1} are separate cells, and only the
    // repeated entry merges.
    std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}, {-1, -2}};
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.contains({2, 1}));
    std::unordered_set<Vector3Int> voxels{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(voxels.size(), 2u);

    // Ties go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2. Floor happens to agree on
    // both values; the ceiling gives 3 and -1.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt({2.5f, -1.5f}), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::CeilToInt({2.5f, -1.5f}), Vector2Int(3, -1));
    // 1e10 does not fit into 32 bits and stops at the largest int.
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, 1e10f}), Vector3Int(0, 2, 2147483647));
    EXPECT_EQ(Vector2Int(3, 4).Magnitude(), 5.0f);
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int::one * 2, Vector3Int(3, 4, 5));
    EXPECT_EQ(static_cast<Vector2>(Vector2Int(3, -4)), Vector2(3, -4));
}

}  // namespace
}  // namespace engine
