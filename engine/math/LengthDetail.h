#pragma once

// Length helpers for the inline value-type methods; not part of the public API. The compiler's
// square root is the one std::sqrt(float) calls, so results match, without <cmath> in every
// header that includes a vector.
namespace engine::detail {

inline float Sqrt(float value) {
    return __builtin_sqrtf(value);
}

template <typename V>
V NormalizedOrZero(const V& v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : V{};
}

}  // namespace engine::detail
