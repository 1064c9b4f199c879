/*
 * Checks the scalar math helpers: rounding, conversion to integers, tolerant comparison,
 * interpolation, angles and damping. Rounding sends ties to the even neighbour, and conversions to
 * integers saturate where a plain cast would be undefined. The helpers keep no state of their own;
 * SmoothDamp hands its velocity back to the caller, who must pass it in again on the next step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Infinity and NaN have no integer value, so they reach the branches that an ordinary cast cannot
// handle.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundToIntIsHalfToEven) {
    // Ties go to the even side in both directions: 2.5 gives 2 while 3.5 gives 4. Near one million
    // a float still has steps of 0.0625, so the added half is exact and the last entry is a true
    // tie.
    const struct {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},  {1.5f, 2},    {2.5f, 2},   {3.5f, 4},
                 {-0.5f, 0}, {-1.5f, -2},  {-2.5f, -2}, {0.49f, 0},
                 {0.51f, 1}, {-2.51f, -3}, {7.0f, 7},   {1e6f + 0.5f, 1000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(Mathf, FloatToIntConversionsSaturate) {
    constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto int32Min = std::numeric_limits<std::int32_t>::min();
    // NaN maps to 0, and values beyond the 32-bit range stop at its nearer end. 3e9 is past
    // 2147483647, so it tests a finite overflow. The entry -1.5 separates the four modes: floor
    // and the tie to even give -2, ceiling and truncation give -1.
    const struct {
        float value;
        int round, floor, ceil, trunc;
    } cases[] = {
        {kNaN, 0, 0, 0, 0},
        {kInf, int32Max, int32Max, int32Max, int32Max},
        {-kInf, int32Min, int32Min, int32Min, int32Min},
        {3e9f, int32Max, int32Max, int32Max, int32Max},
        {-3e9f, int32Min, int32Min, int32Min, int32Min},
        {-1.5f, -2, -2, -1, -1},
        {2.7f, 3, 2, 3, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.trunc) << c.value;
    }
}

TEST(Mathf, WideConversionsSaturateAtTheirOwnLimits) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Mathf::SaturateToInt64(nan), 0);
    EXPECT_EQ(Mathf::SaturateToInt64(inf), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Mathf::SaturateToInt64(-inf), std::numeric_limits<std::int64_t>::min());
    // The 64-bit limit is about 9.22e18, so this finite value is already too large.
    EXPECT_EQ(Mathf::SaturateToInt64(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Mathf::SaturateToInt64(3e9), 3000000000LL);
    EXPECT_EQ(Mathf::SaturateToInt32(3e9), std::numeric_limits<std::int32_t>::max());
    // 3e9 fits below 4294967295, although the signed conversion above has to saturate.
    EXPECT_EQ(Mathf::SaturateToUInt32(3e9), 3000000000U);
    EXPECT_EQ(Mathf::SaturateToUInt32(-1.0), 0U);
    EXPECT_EQ(Mathf::SaturateToUInt32(5e9), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(Mathf::SaturateToUInt32(nan), 0U);
    EXPECT_EQ(Mathf::RoundToInt64(2.5), 2);
    EXPECT_EQ(Mathf::RoundToUInt32(3.5), 4U);
}

// Balance formulas multiply in float and round the float result.
TEST(Mathf, BalanceProductsRoundAsFloat) {
    // The float nearest to 1.15 lies slightly below it. Ten times that is about 11.49999976, and
    // the closest float is exactly 11.5, a tie that goes to the even 12. In double the small
    // shortfall survives and the result is 11, so changing the type changes game numbers.
    const float multiplier = 1.15f;
    const float product = 10.0f * multiplier;
    EXPECT_EQ(product, 11.5f);
    EXPECT_EQ(Mathf::RoundToInt(product), 12);
    // Widening the factor before multiplying loses the tie and gives 11.
    EXPECT_EQ(Mathf::RoundToInt64(10.0 * static_cast<double>(multiplier)), 11);
}

TEST(Mathf, Approximately) {
    // The tolerance scales with the operands: a gap of 0.0005 passes at 1000, while 2e-6 fails at
    // 1. Around zero that share vanishes and a floor between 7 and 9 Epsilon takes over, so even
    // 1e-30 is not close to 0.
    const struct {
        float a, b;
        bool expected;
    } cases[] = {
        {1.0f, 1.0f + 5e-7f, true},
        {1.0f, 1.0f + 2e-6f, false},
        {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.002f, false},
        {0.0f, Mathf::Epsilon, true},
        {0.0f, 7 * Mathf::Epsilon, true},
        {0.0f, 9 * Mathf::Epsilon, false},
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    }
    // Epsilon is the smallest positive float, not the gap between 1 and the next float.
    EXPECT_EQ(Mathf::Epsilon, 1.401298464e-45f);
}

TEST(Mathf, ScalarHelpers) {
    // Repeat wraps negatives upwards, so -1 in length 3 gives 2. PingPong has a period of twice
    // the length: 3.5 in length 2 is 4 - 3.5 = 0.5. LerpAngle adds half of the 20 degree
    // difference to 350 and does not wrap the result, hence 360 and not 0. InverseLerp with equal
    // ends returns 0 instead of dividing by zero.
    const struct {
        const char* name;
        float actual, expected;
    } cases[] = {
        {"Clamp below", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
        {"Clamp above", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f},
        {"Lerp clamps t", Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
        {"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f},
        {"InverseLerp equal ends", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"Repeat", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(3.5f, 2.0f), 0.5f},
        {"DeltaAngle wraps", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle negative", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"LerpAngle shortest way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowards step", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards arrives", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowardsAngle", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    }
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is read and written on each call, so it must outlive the loop body. The 300
        // frames cover five seconds, far longer than the smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // The speed limit keeps a step within maxSpeed * smoothTime of the start.
    float limitedVelocity = 0.0f;
    // With a speed of 1 and a smoothing time of 0.1 the bound is 0.1, even though the step lasts
    // half a second.
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, limitedVelocity, 0.1f, 1.0f, 0.5f);
    EXPECT_GT(limited, 0.0f);
    EXPECT_LE(limited, 0.1f);
    // A zero step leaves everything as it was.
    float still = 3.0f;
    float stillVelocity = 2.0f;
    // The velocity must come back unchanged too; deriving it from a distance over zero time would
    // give NaN or infinity.
    EXPECT_EQ(Mathf::SmoothDamp(still, 5.0f, stillVelocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 2.0f);
}

}  // namespace
}  // namespace engine
