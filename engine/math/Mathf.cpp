/*
 * Implements scalar float math: clamping, interpolation, angle wrapping, damping and conversion to
 * integers. Angle functions build on Repeat through DeltaAngle, which picks the shorter way round
 * before anything is interpolated or stepped. Integer conversions round or truncate in double and
 * end in Saturate, which does the only float-to-integer cast. Nothing is stored between calls;
 * SmoothDamp keeps its velocity in a variable the caller owns.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace engine::Mathf {
namespace {

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is
    // odd, so it gives -2. Infinity also ends up here, since its fraction is NaN, and comes out
    // unchanged.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename T>
T Saturate(double value) {
    // NaN fails both range tests below and would reach the cast, which is undefined for values the
    // integer type can't hold.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lowest = std::numeric_limits<T>::lowest();
    constexpr auto highest = std::numeric_limits<T>::max();
    if (value <= static_cast<double>(lowest)) {
        return lowest;
    }
    // The double nearest to a 64-bit maximum rounds up past it, hence >=.
    if (value >= static_cast<double>(highest)) {
        return highest;
    }
    return static_cast<T>(value);
}

}  // namespace

float Abs(float value) {
    return std::fabs(value);
}
float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
float Min(float a, float b) {
    return a < b ? a : b;
}
float Max(float a, float b) {
    return a > b ? a : b;
}
int Min(int a, int b) {
    return a < b ? a : b;
}
int Max(int a, int b) {
    return a > b ? a : b;
}
float Sqrt(float value) {
    return std::sqrt(value);
}
float Pow(float value, float power) {
    return std::pow(value, power);
}

float Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned as it came.
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Dividing by the signed span lets the range run downwards: a = 10, b = 0, value = 7.5 gives
    // -2.5 / -10 = 0.25. The test for a == b prevents division by zero.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Repeat(float t, float length) {
    // Floor, unlike fmod, wraps negatives upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding that would push the result just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 wraps to 4 within a period of 6, then folds back to 3 - 1 = 2.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, so the shorter turn is -20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    // A negative maxDelta fails the test above and moves current away from target.
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aiming at current + delta keeps the step on the shorter arc, so the result may leave 0 to
    // 360: from 350 towards 10 with maxDelta 15 it is 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN also returns early. The velocity is left untouched, so a
    // paused frame doesn't disturb the motion.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance the spring sees is what limits its speed. An infinite maxSpeed makes
    // this clamp do nothing.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    // The comparison is strict, so without the Epsilon term two zeros would test 0 < 0 and count
    // as different.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Round(float value) {
    return static_cast<float>(RoundHalfEven(value));
}
float Floor(float value) {
    return std::floor(value);
}
float Ceil(float value) {
    return std::ceil(value);
}

int RoundToInt(float value) {
    return RoundToInt32(value);
}
int FloorToInt(float value) {
    return SaturateToInt32(std::floor(static_cast<double>(value)));
}
int CeilToInt(float value) {
    return SaturateToInt32(std::ceil(static_cast<double>(value)));
}
int TruncToInt(float value) {
    return SaturateToInt32(value);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Addition overflows only when both operands have the same sign, so the sign of b alone
        // tells which limit was crossed.
        return b > 0 ? std::numeric_limits<std::int32_t>::max()
                     : std::numeric_limits<std::int32_t>::min();
    }
    return sum;
}

std::int32_t SaturateToInt32(double value) {
    return Saturate<std::int32_t>(value);
}
std::int64_t SaturateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}
std::uint32_t SaturateToUInt32(double value) {
    return Saturate<std::uint32_t>(value);
}

std::int32_t RoundToInt32(double value) {
    return SaturateToInt32(RoundHalfEven(value));
}
std::int64_t RoundToInt64(double value) {
    return SaturateToInt64(RoundHalfEven(value));
}
std::uint32_t RoundToUInt32(double value) {
    return SaturateToUInt32(RoundHalfEven(value));
}

}  // namespace engine::Mathf
