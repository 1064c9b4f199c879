/*
 * Pins the exact text and rounding of the number helpers through tables of input and expected
 * output. Where the decimal separator matters, a scope object sets it for one case and restores it
 * afterwards, so cases cannot affect each other. The remaining tests cover custom formats,
 * percentages, rounding and clamping, with attention to the limits of int and float.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "foundation/utils/NumberText.h"

namespace game {
namespace {

// Sets the culture's decimal separator for one test and puts the previous one back.
class SeparatorScope {
public:
    // The old separator is read in the initializer list, before the body overwrites it.
    explicit SeparatorScope(char separator) : previous_(engine::CurrentDecimalSeparator()) {
        engine::SetCurrentDecimalSeparator(separator);
    }
    ~SeparatorScope() { engine::SetCurrentDecimalSeparator(previous_); }

private:
    char previous_;
};

TEST(NumberText, PrettyFloats) {
    struct Case {
        char separator;
        float number;
        const char* expected;
    };
    // Larger numbers keep fewer decimals: 9.99 stays, 12.5 has one, and 1234.6 becomes 1235. With
    // a point a trailing zero is dropped, but with a comma it is kept, so 2.5 gives "2.5" or
    // "2,50".
    const Case cases[] = {
        {'.', 0.0f, "0"},       {'.', -0.0f, "0"},     {'.', 12.5f, "12.5"},  {'.', 3.0f, "3"},
        {'.', 2.5f, "2.5"},     {'.', 150.0f, "150"},  {'.', 99.995f, "100"}, {'.', 9.99f, "9.99"},
        {'.', 1234.6f, "1235"}, {'.', 0.125f, "0.13"}, {'.', -4.5f, "-4.5"},  {',', 2.5f, "2,50"},
        {',', 12.5f, "12,5"},   {',', 150.0f, "150"},
    };
    for (const Case& c : cases) {
        SeparatorScope culture(c.separator);
        EXPECT_EQ(Extensions::ToPrettyNumber(c.number), c.expected)
            << c.number << " '" << c.separator << "'";
    }
}

TEST(NumberText, AbbreviatedIntegers) {
    struct Case {
        char separator;
        int number;
        int minNumber;
        const char* pretty;
        const char* expression;  // GetNumberExpression with the default format
    };
    // ToPrettyNumber abbreviates from minNumber upwards and keeps three significant digits: 9999
    // stays whole, 10000 becomes "10.0K" and 150000 becomes "150K". GetNumberExpression is not
    // given minNumber, so 2500 stays whole there even though the other call turns it into "2.50K".
    const Case cases[] = {
        {'.', 12345, 10000, "12.3K", "12.3K"},  {'.', 150000, 10000, "150K", "150.0K"},
        {'.', 1500000, 10000, "1.50M", "1.5M"}, {'.', 9999, 10000, "9999", "9999"},
        {'.', 10000, 10000, "10.0K", "10.0K"},  {'.', 2500, 1000, "2.50K", "2500"},
        {'.', 999, 100, "999", "999"},          {'.', -50000, 10000, "-50000", "-50000"},
        {'.', INT_MAX, 10000, "2.15G", "2.1G"}, {'.', INT_MIN, INT_MIN, "-2.15G", "-2147483648"},
        {',', 12345, 10000, "12,3K", "12,3K"},
    };
    for (const Case& c : cases) {
        SeparatorScope culture(c.separator);
        EXPECT_EQ(Extensions::ToPrettyNumber(c.number, c.minNumber), c.pretty) << c.number;
        EXPECT_EQ(Extensions::GetNumberExpression(c.number), c.expression) << c.number;
    }
}

TEST(NumberText, CustomExpressionFormats) {
    struct Case {
        int number;
        const char* format;
        const char* expected;
    };
    // A 0 forces a digit and a # shows it only when needed. 12345 is scaled to 12.345, which
    // "0.00" rounds up to 12.35 and "000.0" pads to 012.3.
    const Case cases[] = {
        {12345, "0.00", "12.35K"}, {12000, "0.##", "12K"}, {12300, "0.##", "12.3K"},
        {12345, "0", "12K"},       {15500, "0", "16K"},    {12345, "000.0", "012.3K"},
        {12345, "#.#", "12.3K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::GetNumberExpression(c.number, c.format), c.expected) << c.format;
    }
    engine::LogCapture log;
    // An unsupported format logs an error and still returns text with one decimal, the same as the
    // default format gives.
    EXPECT_EQ(Extensions::GetNumberExpression(12345, "N2"), "12.3K");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unsupported number format \"N2\""));
}

TEST(NumberText, SeparatedPercentAndRounding) {
    const std::pair<int, const char*> separated[] = {
        {998, "998"}, {999, " 999"}, {1000, "1 000"}, {1234567, "1234 567"}, {-5000, "-5000"},
    };
    for (const auto& [number, expected] : separated) {
        EXPECT_EQ(Extensions::ToSeparated(number), expected);
    }
    // The percentage is the change from 1, so 0.8 gives -20 and 0 gives -100.
    const std::pair<float, const char*> percents[] = {
        {1.5f, "50%"}, {0.8f, "-20%"}, {1.0f, "0%"}, {1.005f, "0%"}, {0.0f, "-100%"},
    };
    for (const auto& [multiplier, expected] : percents) {
        EXPECT_EQ(Extensions::MultiplierToPercent(multiplier), expected) << multiplier;
    }
    // Halves go up, not away from zero, so -2.5 gives -2. The turning point lies slightly below
    // the half: 2.4992 already gives 3. NaN gives 0, and values too large for int stop at INT_MAX.
    const std::pair<float, int> rounded[] = {
        {2.5f, 3}, {-2.5f, -2}, {2.4992f, 3}, {2.4f, 2}, {3.5f, 4}, {NAN, 0}, {1e20f, INT_MAX},
    };
    for (const auto& [value, expected] : rounded) {
        EXPECT_EQ(Extensions::RoundToInt(value), expected) << value;
    }
}

TEST(NumberText, ClampsAndPositives) {
    EXPECT_EQ(Extensions::ClampRange(1.0f, 1.5f, 2.0f), 1.0f);
    EXPECT_EQ(Extensions::ClampRange(-3.0f, 1.5f, 0.0f), -1.5f);
    EXPECT_EQ(Extensions::ClampRange(7.0f, 1.5f, 0.0f), 1.5f);
    EXPECT_EQ(Extensions::ClampRange(-9, 4, 100), -4);
    // The limit applies on both sides of zero, so the lowest result is -INT_MAX, one above
    // INT_MIN.
    EXPECT_EQ(Extensions::ClampRange(INT_MIN, INT_MAX, 0), -INT_MAX);
    EXPECT_EQ(Extensions::Possitive(-3), 0);
    EXPECT_EQ(Extensions::Possitive(3), 3);
    EXPECT_EQ(Extensions::Possitive(-2.5f), 0.0f);
    // Negative zero compares equal to zero, so only the sign bit shows that it was normalised.
    EXPECT_FALSE(std::signbit(Extensions::Possitive(-0.0f)));
    EXPECT_EQ(Extensions::Possitive(0.25f), 0.25f);
    // 16777217 is 2^24 + 1, one more than a float can hold exactly, so it rounds to the even
    // neighbour.
    EXPECT_EQ(Extensions::ToFloat(16777217), 16777216.0f);
}

}  // namespace
}  // namespace game
