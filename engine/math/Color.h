/*
 * Defines a float colour value with channel-by-channel arithmetic, blending, hex conversion and
 * named constants. Arithmetic does not clamp, so intermediate results may leave [0, 1] until a
 * conversion such as ToHexRGB brings them back.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace engine {

// Linear float RGBA; components nominally in [0, 1]. Equality uses the vector rule.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Zero here makes a default-constructed colour equal to clear, whereas the constructor taking
    // three channels gives an opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    // Explicit, so a colour does not turn into a vector unnoticed.
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    float& operator[](int index);
    float operator[](int index) const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);

    // "RRGGBB" / "RRGGBBAA", upper case, no '#': each channel clamped to [0, 1] and rounded to
    // 8 bits.
    std::string ToHexRGB() const;
    std::string ToHexRGBA() const;
    // "#RRGGBB" (alpha 1) or "#RRGGBBAA", hex digits in either case; none for anything else.
    static std::optional<Color> FromHex(std::string_view text);

    // Alpha takes part in all of these operators: red + green has alpha 2, and white * 0.5f is
    // half transparent as well as darker.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }

    // Goes through Vector4 so that both types share one equality rule.
    bool operator==(const Color& o) const {
        return static_cast<Vector4>(*this) == static_cast<Vector4>(o);
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
};

// Allows the scalar on the left as well, as in 0.5f * color.
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

// inline lets several source files include these definitions without clashing at link time.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not pure (1, 1, 0): the channels are 235 / 255 and 4 / 255, so ToHexRGB gives "FFEB04".
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
