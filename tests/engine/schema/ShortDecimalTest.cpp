#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schema/ShortDecimal.h"

// A short decimal is read to the very value std::from_chars gives, and every other text is left
// to the general conversion.
namespace engine {
namespace {

template <typename F>
F FromChars(std::string_view text) {
    F value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <typename F>
bool SameBits(F a, F b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <typename F>
void ExpectReadAsFromChars(std::string_view text) {
    F value{};
    ASSERT_TRUE(ReadShortDecimal(text, value)) << text;
    EXPECT_TRUE(SameBits(value, FromChars<F>(text))) << text << " read as " << value;
}

TEST(ShortDecimal, ReadsPlainDecimalsAsTheGeneralConversionDoes) {
    for (const char* text : {"0", "-0", "1", "-12", "0.5", "0.1", "-0.3", "3.14159", "0.000001",
                             "9999999", "999999.9", "0.333", "100", "0.000"}) {
        ExpectReadAsFromChars<float>(text);
        ExpectReadAsFromChars<double>(text);
    }
}

TEST(ShortDecimal, LeavesOtherTextsToTheGeneralConversion) {
    struct Case {
        const char* text;
        bool shortForDouble;  // refused as a float only: more digits than a float's fast path
    };
    const Case cases[] = {
        {"", false},
        {"-", false},
        {".", false},
        {".5", false},
        {"1.", false},
        {"-.5", false},
        {"1e3", false},
        {"1E-2", false},
        {"2.5e1", false},
        {"+1", false},
        {"1..2", false},
        {"1.2.3", false},
        {"0x10", false},
        {"1 ", false},
        {"NaN", false},
        {"12345678", true},
        {"0.12345678", true},
        {"0.00000000001", true},
        {"1234567890123456", false},
        {"0.00000000000000000000001", false},
    };
    for (const Case& c : cases) {
        float single = 42.0f;
        EXPECT_FALSE(ReadShortDecimal(c.text, single)) << c.text;
        EXPECT_EQ(single, 42.0f) << c.text;
        double dual = 42.0;
        EXPECT_EQ(ReadShortDecimal(c.text, dual), c.shortForDouble) << c.text;
        if (c.shortForDouble) {
            EXPECT_TRUE(SameBits(dual, FromChars<double>(c.text))) << c.text;
        } else {
            EXPECT_EQ(dual, 42.0) << c.text;
        }
    }
}

// Random decimals of every length the fast path takes: an error in one rounding (a reciprocal
// multiplied, a power of ten that is not exact) shows in some of them.
TEST(ShortDecimal, AgreesWithTheGeneralConversionOnRandomDecimals) {
    std::mt19937_64 random(20270102);
    auto digit = [&random] { return static_cast<char>('0' + random() % 10); };
    // `digits` digits in all, some of them after the point.
    auto decimal = [&random, &digit](int digits) {
        int fraction = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        const int whole = fraction == digits ? 1 : digits - fraction;
        fraction = digits - whole;
        std::string text = random() % 2 == 0 ? "-" : "";
        for (int i = 0; i < whole; ++i) {
            text += digit();
        }
        if (fraction > 0) {
            text += '.';
        }
        for (int i = 0; i < fraction; ++i) {
            text += digit();
        }
        return text;
    };
    for (int round = 0; round < 100'000; ++round) {
        ExpectReadAsFromChars<float>(decimal(1 + static_cast<int>(random() % 7)));
        ExpectReadAsFromChars<double>(decimal(1 + static_cast<int>(random() % 15)));
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace engine
