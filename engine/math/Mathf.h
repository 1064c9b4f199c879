#pragma once

#include <cstdint>
#include <limits>

// Scalar helpers for single-precision gameplay math. Angles are in degrees unless a name says
// radians. Every float-to-integer conversion here saturates: NaN gives 0, +-infinity and values
// outside the target type give that type's limit.
//
// Precision: balance formulas compute in float and round the float result. For example
// 10.0f * 1.15f is exactly 11.5f, so RoundToInt gives 12; widening 1.15f to double first gives
// 11.4999997... and rounds to 11. Keep such products in float before calling RoundToInt.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Smallest positive (denormal) float; also the time scale used for "paused".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

float Abs(float value);
float Sign(float value);  // 1 for zero and positive values, -1 otherwise
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);
float Sqrt(float value);
float Pow(float value, float power);

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
// 0 when a == b.
float InverseLerp(float a, float b, float value);
// Interpolates along the shortest way round the circle.
float LerpAngle(float a, float b, float t);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Critically damped spring towards target; deltaTime is passed in because math knows no clock.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);
// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);

// |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
bool Approximately(float a, float b);

// Half to even, as floats.
float Round(float value);
float Floor(float value);
float Ceil(float value);

// Float results to int (int32), half to even for Round.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncToInt(float value);

// a + b, held at the int32 limits instead of overflowing.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

// Saturating truncation toward zero from double.
std::int32_t SaturateToInt32(double value);
std::int64_t SaturateToInt64(double value);
std::uint32_t SaturateToUInt32(double value);

// Half to even, then saturating.
std::int32_t RoundToInt32(double value);
std::int64_t RoundToInt64(double value);
std::uint32_t RoundToUInt32(double value);

}  // namespace engine::Mathf
