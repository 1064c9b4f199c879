/*
 * Checks the conversion between numbers and text, for integers and for floating point in fixed,
 * shortest and general form. Tables pair a value with its exact text, which pins rounding, signs,
 * exponents and special values. Parsing is strict: the whole text must be a number in range,
 * otherwise the result is empty. FormatFixed follows the current decimal separator, shared state
 * that its test has to put back.
 */
#include "engine/format/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(NumberText, FixedDecimalsRoundHalvesAwayFromZero) {
    // Rounding looks at the exact binary value: 0.125 is a true half and goes up to 0.13, while
    // 1.005 is stored slightly lower and gives 1.00. A result that rounds to zero loses its minus
    // sign, as -0.001 shows.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {2.5, 0, "3"},
        {3.5, 0, "4"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.4, 0, "0"},
        {0.04, 0, "0"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},  // the double lies just below 1.005
        {9.995, 2, "9.99"},
        {99.999, 2, "100.00"},
        {12.345f, 1, "12.3"},
        {12.345f, 2, "12.35"},  // the float lies just above 12.345
        {-0.001, 2, "0.00"},
        {0.0, 2, "0.00"},
        {1234567.0, 0, "1234567"},
        {1e20, 0, "100000000000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        {-std::numeric_limits<double>::infinity(), 1, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixedInvariant(c.value, c.decimals), c.expected) << c.value;
    }
}

TEST(NumberText, FixedUsesTheCurrentCultureSeparator) {
    EXPECT_EQ(CurrentDecimalSeparator(), '.');
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    // The comma stays in force for later calls until it is reset. The checks are EXPECT, so a
    // failure still reaches the line that restores the point.
    SetCurrentDecimalSeparator(',');
    EXPECT_EQ(FormatFixed(1.5, 2), "1,50");
    EXPECT_EQ(FormatFixed(1234.0, 0), "1234");
    EXPECT_EQ(FormatFixedInvariant(1.5, 2), "1.50");
    EXPECT_EQ(FormatRoundTrip(1.5), "1.5");
    SetCurrentDecimalSeparator('.');
}

TEST(NumberText, ShortestRoundTrip) {
    // The text is the shortest that parses back to the same value of its own type, so 0.1f gives
    // 0.1, although as a double it would need more digits. Text is compared because NaN doesn't
    // equal itself.
    const struct {
        float value;
        const char* expected;
    } floats[] = {{0.1f, "0.1"},
                  {1.15f, "1.15"},
                  {1.0f / 3.0f, "0.33333334"},
                  {16777216.0f, "16777216"},
                  {1e20f, "1e+20"},
                  {-0.0f, "-0"},
                  {std::numeric_limits<float>::infinity(), "Infinity"},
                  {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
    for (const auto& c : floats) {
        EXPECT_EQ(FormatRoundTrip(c.value), c.expected);
    }
    EXPECT_EQ(FormatRoundTrip(0.1), "0.1");
    EXPECT_EQ(FormatRoundTrip(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatRoundTrip(1e-7), "1e-07");
    for (const float value : {0.1f, 3.14159265f, 1e-38f, 3.4e38f, -123.456f, 1e-45f}) {
        EXPECT_EQ(ParseFloat(FormatRoundTrip(value)), value) << value;
    }
    for (const double value : {0.1, 1.0 / 3.0, 1e300, -5e-324, 2.718281828459045}) {
        EXPECT_EQ(ParseDouble(FormatRoundTrip(value)), value) << value;
    }
}

TEST(NumberText, GeneralForm) {
    // The exponent form is used when the exponent is below -4 or not below the digit count: 0.0001
    // stays plain, 0.00001 becomes 1E-05, and 123 with 2 digits becomes 1.2E+02. Trailing zeros
    // are dropped, so 9.9999 with 3 digits rounds to 10.
    const struct {
        double value;
        int digits;
        const char* expected;
    } cases[] = {
        {1234.5678, 6, "1234.57"},
        {0.000012345, 3, "1.23E-05"},
        {123456789.0, 5, "1.2346E+08"},
        {100.0, 9, "100"},
        {0.0001, 9, "0.0001"},
        {0.00001, 9, "1E-05"},
        {-2.5, 1, "-3"},
        {123.0, 2, "1.2E+02"},
        {1e15, 17, "1000000000000000"},
        {0.0, 5, "0"},
        {1.15f, 9, "1.14999998"},
        {9.9999, 3, "10"},
        {1e100, 9, "1E+100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(NumberText, IntegerParsingIsStrict) {
    // The minimum is spelled -2147483647 - 1 because 2147483648 doesn't fit an int. One past the
    // maximum is refused, not wrapped.
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"+", {}},
        {"-", {}},
        {" 1", {}},
        {"1 ", {}},
        {"1.0", {}},
        {"0x10", {}},
        {"+-1", {}},
        {"1,000", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseInt32(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(ParseUInt32("4294967296"), std::nullopt);
    EXPECT_EQ(ParseUInt32("-1"), std::nullopt);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(FormatUnsigned(18446744073709551615ULL), "18446744073709551615");
}

TEST(NumberText, RealParsingIsInvariantAndStrict) {
    // One side of the point may be empty but not both, an exponent needs digits, and 1e400 is
    // refused instead of becoming infinity.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1.5", 1.5},    {"-0.25", -0.25}, {"+3", 3.0}, {".5", 0.5},   {"5.", 5.0},
        {"1e3", 1000.0}, {"1E-2", 0.01},   {"1,5", {}}, {" 1", {}},    {"1 ", {}},
        {"inf", {}},     {"1e", {}},       {"e5", {}},  {"1e400", {}}, {"0x1p3", {}},
        {"--1", {}},     {"+-1", {}},      {"", {}},    {".", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_TRUE(std::isnan(*ParseFloat("nan")));
    // The full word for infinity is read with or without a capital, while the short inf is refused
    // above.
    EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("3.4e38"), 3.4e38f);
    // The largest float is about 3.4028e38, so 3.5e38 is out of range even though a double could
    // hold it.
    EXPECT_EQ(ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(ParseFloat("1.15"), 1.15f);
}

}  // namespace
}  // namespace engine
