#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// 8-bit RGBA. Converting from Color clamps each channel to [0, 1] and rounds (half to even).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    explicit Color32(const Color& color);
    explicit operator Color() const;

    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
