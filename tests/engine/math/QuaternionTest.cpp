/*
 * Checks rotations: their Euler convention, normalisation, inverse, look rotation, interpolation
 * and algebra. Expected results are mostly stated as where a basis vector ends up, or as a
 * rotation compared without regard to sign, because q and -q turn vectors alike. Components are
 * compared directly where the sign or the scale matters. Angles are in degrees, and a product
 * applies its right operand first.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestUtil.h"

namespace engine {
namespace {

// y up, +z forward, +x right; Euler applied z, then x, then y.
TEST(Quaternion, EulerFollowsTheEngineConventions) {
    // The last three rows fix the order, because swapping two axes changes the result. For {90,
    // 90, 0} the x turn takes up to forward and the y turn then takes forward to right; with y
    // first, up would stay put and end as forward.
    const struct {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        // Positive z turns counter-clockwise on screen.
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // Order: x before y, z before y, z before x.
        {{90, 90, 0}, Vector3::up, Vector3::right},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    for (const auto& c : cases) {
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerReadBackIsWrappedToAFullTurn) {
    // Angles come back in the range from 0 up to but not including 360, so -30 reads as 330 and
    // 720 as 0. With x at 90 or 270, the y and z turns share one line and only their combination
    // can be recovered; these rows expect it in y, with z at 0.
    const struct {
        Vector3 euler;
        Vector3 readBack;
    } cases[] = {
        {{30, 45, 60}, {30, 45, 60}}, {{-30, 0, 0}, {330, 0, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -45}, {0, 0, 315}},   {{10, 200, 350}, {10, 200, 350}}, {{0, 720, 0}, {0, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},   {{-90, 0, 0}, {270, 0, 0}},       {{80, 10, 5}, {80, 10, 5}},
    };
    for (const auto& c : cases) {
        const Vector3 actual = Quaternion::Euler(c.euler).EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(actual[axis], 0.0f);
            EXPECT_LT(actual[axis], 360.0f);
            // 359.99 and 0 are the same angle.
            const float difference = std::fmod(actual[axis] - c.readBack[axis] + 540.0f, 360.0f);
            // Equal angles give 180 here, which keeps the comparison away from the wrap. For
            // 359.99 against 0 the sum is 899.99, and the remainder 179.99 is within tolerance.
            // Adding 540 also keeps the argument of fmod positive.
            EXPECT_NEAR(difference, 180.0f, 2e-2f) << c.euler << " -> " << actual;
        }
    }
    // Any rotation survives a trip through its Euler angles.
    for (const Quaternion& q :
         {Quaternion{0.1f, 0.7f, -0.3f, 0.6f}.Normalized(), Quaternion{0.5f, 0.5f, 0.5f, 0.5f},
          Quaternion::AngleAxis(123.0f, {1, -2, 0.5f})}) {
        // Different Euler triples can describe one rotation, so the rotations are compared and not
        // the angles.
        ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q);
    }
}

TEST(Quaternion, NormalisingScalesToUnitLengthAndGivesTheIdentityBelowTheCutOff) {
    // {1, 2, 2, 4} has length 5, which gives the fifths. The sign is kept, so w = -0.5 becomes -1
    // and not the identity. The cut-off lies between 5e-13 and 2e-12; below it the identity is
    // returned, since a zero quaternion is no rotation.
    const struct {
        Quaternion input;
        Quaternion expected;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f, 3.0f}, Quaternion::identity},
        {{0.0f, -2.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f, 0.0f}},
        {{1.0f, 2.0f, 2.0f, 4.0f}, {0.2f, 0.4f, 0.4f, 0.8f}},
        {{0.0f, 0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, Quaternion::identity},
        {{0.0f, 5e-13f, 0.0f, 0.0f}, Quaternion::identity},
        {{0.0f, 2e-12f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        // The helper reports only actual and expected values, so the trace adds the input that
        // failed.
        SCOPED_TRACE(testing::Message() << c.input);
        ExpectNear(c.input.Normalized(), c.expected);
    }
}

TEST(Quaternion, TheInverseUndoesANonUnitQuaternionAndIsTheIdentityForZero) {
    // The inverse is the conjugate over the squared length: for {1, 2, 2, 4} that is 25, so x is
    // -1/25 = -0.04 and w is 4/25 = 0.16. Using the plain conjugate would be right only for unit
    // input.
    const struct {
        Quaternion input;
        Quaternion expected;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f, 0.5f}},
        {{1.0f, 2.0f, 2.0f, 4.0f}, {-0.04f, -0.08f, -0.08f, 0.16f}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, Quaternion::identity},
        {{0.0f, 0.0f, 5e-13f, 0.0f}, Quaternion::identity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input);
        ExpectNear(Quaternion::Inverse(c.input), c.expected);
    }
}

TEST(Quaternion, LookRotation) {
    // Neither argument needs unit length, as the row with {1, 0, 1} and {0, 5, 0} shows. A zero
    // forward gives no direction to face and yields the identity.
    const struct {
        Vector3 forward, up;
        Quaternion expected;
    } cases[] = {
        {Vector3::forward, Vector3::up, Quaternion::identity},
        {Vector3::right, Vector3::up, Quaternion::Euler(0, 90, 0)},
        {Vector3::back, Vector3::up, Quaternion::Euler(0, 180, 0)},
        {Vector3::up, Vector3::back, Quaternion::Euler(-90, 0, 0)},
        {Vector3::forward, Vector3::right, Quaternion::Euler(0, 0, -90)},
        {{1, 0, 1}, {0, 5, 0}, Quaternion::Euler(0, 45, 0)},
        {Vector3::zero, Vector3::up, Quaternion::identity},
    };
    for (const auto& c : cases) {
        ExpectSameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected);
    }
    // An up parallel to forward still yields a rotation facing forward.
    ExpectNear(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up);
    // A slanted up only picks the roll.
    const Quaternion slanted = Quaternion::LookRotation(Vector3::forward, {1, 1, 0.5f});
    ExpectNear(slanted * Vector3::forward, Vector3::forward);
    // Only the part of up perpendicular to forward counts, so its z of 0.5 drops out.
    ExpectNear(slanted * Vector3::up, Vector3{1, 1, 0}.Normalized());
}

TEST(Quaternion, InterpolationAndTurning) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.5f),
                       Quaternion::Euler(0, 45, 0));
    // At the midpoint Lerp and Slerp agree by symmetry, provided that Lerp normalises its result.
    ExpectSameRotation(Quaternion::Lerp(Quaternion::identity, quarter, 0.5f),
                       Quaternion::Euler(0, 45, 0));
    // The shorter arc is taken even when the end is given as its negation.
    const Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, negated, 0.5f),
                       Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 2.0f), quarter);
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, quarter, 2.0f),
                       Quaternion::Euler(0, 180, 0));
    // Away from the midpoint the two differ: a normalised Lerp would reach about 21.6 degrees
    // here, which the comparison would reject.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::identity, quarter, 0.25f),
                       Quaternion::Euler(0, 22.5f, 0));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, quarter), 90.0f, 1e-3f);
    // The zero is exact. An arccosine of a dot product that rounds just below 1 would leave a few
    // hundredths of a degree.
    EXPECT_EQ(Quaternion::Angle(quarter, quarter), 0.0f);
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 30.0f),
                       Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::identity, quarter, 100.0f), quarter);
    // Equal within tolerance: the wanted rotation is taken as is.
    const Quaternion nearly = Quaternion::Euler(0, 90.01f, 0);
    const Quaternion taken = Quaternion::RotateTowards(quarter, nearly, 0.0f);
    // Plain field equality shows that the target itself came back, even with a step of zero. The
    // two differ by 0.01 degrees, too little for the float dot product to tell from 1.
    EXPECT_EQ(taken.y, nearly.y);
    EXPECT_EQ(taken.w, nearly.w);
}

TEST(Quaternion, AlgebraAndDerivedRotations) {
    const Quaternion q = Quaternion::Euler(20, 40, 60);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
    // Product applies the right operand first.
    ExpectNear((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::forward,
               Vector3::down);
    ExpectNear((Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0)) * Vector3::forward,
               Vector3::right);
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::up), Quaternion::Euler(0, 90, 0));
    // An axis without direction cannot define a turn, so the result is the identity whatever the
    // angle.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3::zero), Quaternion::identity);

    ExpectNear(Quaternion::FromToRotation(Vector3::forward, {1, 0, 1}) * Vector3::forward,
               Vector3{1, 0, 1}.Normalized());
    // Opposite vectors have a zero cross product and no unique axis, so only the end of the turned
    // vector is checked.
    ExpectNear(Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up, Vector3::down);
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::up, Vector3::up * 3),
                       Quaternion::identity);

    float angle = 0.0f;
    Vector3 axis;
    // The axis goes in with length 2 and must come out with length 1, while the angle keeps its
    // value.
    Quaternion::AngleAxis(70.0f, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    ExpectNear(axis, Vector3::forward);
    EXPECT_NEAR(Quaternion::Dot(Quaternion::identity, q), q.w, 1e-6f);
    // Equality has a tolerance: a difference of about 0.00001 degrees is equal, one degree is not.
    EXPECT_TRUE(Quaternion::Euler(0, 90, 0) == Quaternion::AngleAxis(90.00001f, Vector3::up));
    EXPECT_FALSE(Quaternion::Euler(0, 90, 0) == Quaternion::Euler(0, 91, 0));
}

}  // namespace
}  // namespace engine
