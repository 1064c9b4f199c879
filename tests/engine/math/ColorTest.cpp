/*
 * Checks conversion between float colours, byte colours and hex text, and the arithmetic on both
 * colour types. Text is parsed to a float colour and compared as bytes, then written out and
 * parsed again. Float channels may leave the range 0 to 1 and are clamped only on the way to bytes
 * or by the clamped Lerp.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color, HexTextBothWays) {
    const struct {
        const char* text;
        Color32 bytes;
        const char* rgba;
    } cases[] = {
        {"#FF0000", {255, 0, 0, 255}, "FF0000FF"},
        {"#ff0000ff", {255, 0, 0, 255}, "FF0000FF"},
        {"#12aBcD80", {0x12, 0xAB, 0xCD, 0x80}, "12ABCD80"},
        {"#00000000", {0, 0, 0, 0}, "00000000"},
    };
    for (const auto& c : cases) {
        const auto color = Color::FromHex(c.text);
        // This must stop the test on failure, because the lines below dereference the optional.
        ASSERT_TRUE(color.has_value()) << c.text;
        EXPECT_EQ(Color32(*color), c.bytes) << c.text;
        EXPECT_EQ(color->ToHexRGBA(), c.rgba);
        EXPECT_EQ(color->ToHexRGB(), std::string(c.rgba, 6));
        EXPECT_EQ(Color::FromHex("#" + color->ToHexRGBA()), color);
    }
    // The parser wants a leading # and then exactly six or eight hex digits, with no spaces.
    for (const char* bad : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000FF00",
                            " #FF0000", "#FF 000"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}

TEST(Color, ByteConversionClampsAndRounds) {
    // The middle channel is 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
    // 0.2 * 255 = 51, which is 33 in hex; the other two give 102 and 153, or 66 and 99.
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1.0f).ToHexRGB(), "336699");
    EXPECT_EQ(Color::white.ToHexRGBA(), "FFFFFFFF");
    const Color back = static_cast<Color>(Color32(51, 102, 153, 255));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST(Color, LerpAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Alpha is extrapolated like the other channels, from 0 past 1 to 2.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), Color(2, 0, 0, 2));
    EXPECT_EQ(Color::red * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(128, 50, 5, 128));
}

}  // namespace
}  // namespace engine
