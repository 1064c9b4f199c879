/*
 * Provides indexed access, blending and hex text for float colours. Writing hex goes through
 * Color32, which clamps and rounds the channels, and parsing builds a Color32 that is converted
 * back to floats.
 */
#include "engine/math/Color.h"

#include <array>
#include <cstdint>

#include "engine/math/Color32.h"
#include "engine/math/MathDetail.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Two digits per byte, high four bits first: 235 becomes "EB".
std::string ToHex(const std::uint8_t* channels, int count) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += digits[channels[i] >> 4];
        text += digits[channels[i] & 0xF];
    }
    return text;
}

}  // namespace

float& Color::operator[](int index) {
    detail::CheckComponentIndex(index, 4, "Color");
    // Pointers to the members let the returned reference write into this colour; the index check
    // comes first because the array access has no check of its own.
    float* components[] = {&r, &g, &b, &a};
    return *components[index];
}

float Color::operator[](int index) const {
    detail::CheckComponentIndex(index, 4, "Color");
    const float components[] = {r, g, b, a};
    return components[index];
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside [0, 1] extrapolates, and the result may leave the nominal channel range.
Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

std::string Color::ToHexRGB() const {
    const Color32 c{*this};
    const std::uint8_t channels[] = {c.r, c.g, c.b};
    return ToHex(channels, 3);
}

std::string Color::ToHexRGBA() const {
    const Color32 c{*this};
    const std::uint8_t channels[] = {c.r, c.g, c.b, c.a};
    return ToHex(channels, 4);
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts opaque and is overwritten only when the text has a fourth pair.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    const auto count = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // Skips the '#': in "#FF8000", i = 1 reads '8' and '0', giving 8 * 16 + 0 = 128.
        const int high = detail::HexDigitValue(text[1 + i * 2]);
        const int low = detail::HexDigitValue(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return static_cast<Color>(Color32{channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace engine
