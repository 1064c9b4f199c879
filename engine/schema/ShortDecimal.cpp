/*
 * Both overloads share one template that gathers the text's digits into an integer, counts those
 * after the point, and divides once by a table entry. Text outside the per-type limits is refused
 * before the value is written.
 */
#include "engine/schema/ShortDecimal.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

// Digits: at most this many, so their integer is below 2^24 (float) or 2^53 (double). Fraction:
// at most this many digits, so 10^n is exact (5^n fits the significand).
template <typename F>
struct ShortDecimalLimits;
template <>
struct ShortDecimalLimits<float> {
    static constexpr int kMostDigits = 7;
    static constexpr int kMostFractionDigits = 10;
};
template <>
struct ShortDecimalLimits<double> {
    static constexpr int kMostDigits = 15;
    static constexpr int kMostFractionDigits = 22;
};

template <typename F>
constexpr auto kExactPowersOfTen = [] {
    std::array<F, ShortDecimalLimits<F>::kMostFractionDigits + 1> powers{};
    F power = 1;
    for (F& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

template <typename F>
bool ReadShortDecimalAs(std::string_view text, F& value) {
    using Limits = ShortDecimalLimits<F>;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    // Leading zeros count towards the limit too, so "0.0000001" (eight digits) is refused for
    // float.
    std::uint64_t digits = 0;
    int digitCount = 0;
    int fractionDigits = -1;  // none until the point
    for (const char c : text) {
        if (c == '.' && fractionDigits < 0 && digitCount > 0) {
            fractionDigits = 0;
            continue;
        }
        // A second point, or one with no digit before it, also lands here and is refused.
        if (c < '0' || c > '9' || ++digitCount > Limits::kMostDigits) {
            return false;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (fractionDigits >= 0) {
            ++fractionDigits;
        }
    }
    // Refuses "", "-" and "5."; a whole number passes with fractionDigits still -1.
    if (digitCount == 0 || fractionDigits == 0 || fractionDigits > Limits::kMostFractionDigits) {
        return false;
    }
    // "-12.5" arrives as 125 with one fraction digit: 125 / 10 = 12.5, then negated.
    F result = static_cast<F>(digits);
    if (fractionDigits > 0) {
        result /= kExactPowersOfTen<F>[static_cast<std::size_t>(fractionDigits)];
    }
    // Negating last keeps the sign of "-0", which an integer zero could not carry.
    value = negative ? -result : result;
    return true;
}

}  // namespace

bool ReadShortDecimal(std::string_view text, float& value) {
    return ReadShortDecimalAs(text, value);
}

bool ReadShortDecimal(std::string_view text, double& value) {
    return ReadShortDecimalAs(text, value);
}

}  // namespace engine
