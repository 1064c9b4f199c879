/*
 * Converts numbers to text and back. Formatting to a digit count expands the double into its exact
 * decimal digits, rounds that digit string and only then lays it out, so the decimal rounding is
 * the only one. Round-trip text and parsing rest on std::to_chars and std::from_chars, with thin
 * layers that add the accepted signs and the spelling of non-finite values. The decimal separator
 * is the only shared state, and of the formatters only FormatFixed reads it.
 */
#include "engine/format/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

char currentDecimalSeparator = '.';

// value = 0.digits x 10^pointPosition; no trailing zeros, empty for zero.
struct DecimalDigits {
    // For example 1234.5 is "12345" with pointPosition 4, and 0.00012 is "12" with pointPosition
    // -3.
    std::string digits;
    int pointPosition = 0;
};

// The point is counted from the front, so dropping digits at the back keeps the value: "1200" with
// position 4 becomes "12" with position 4. Zero ends up as an empty string, which callers test
// for.
void StripTrailingZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.pointPosition = 0;
    }
}

// Every double has an exact decimal expansion of at most 767 significant digits.
DecimalDigits ExactDigits(double magnitude) {
    if (magnitude == 0.0) {
        return {};
    }
    // One digit before the point and 766 after it make the 767. With the point and an exponent
    // such as "e-324" the text needs at most 773 characters, so the conversion cannot run out of
    // room.
    char buffer[800];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, 766);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto exponentAt = text.find('e');
    DecimalDigits d;
    d.digits += text[0];
    // Skips the leading digit and the point: "1.25e+01" yields digits "125" and exponent 1, hence
    // pointPosition 2 for 12.5.
    d.digits.append(text.substr(2, exponentAt - 2));
    std::string_view exponentText = text.substr(exponentAt + 1);
    // from_chars accepts a minus sign but not a plus.
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.pointPosition = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps `keep` significant digits, rounding halves away from zero.
void RoundDigits(DecimalDigits& d, int keep) {
    // A negative count means that the value is below a tenth of the last kept place, so it rounds
    // to zero: 0.0004 with two decimals arrives here with keep -1.
    if (keep < 0) {
        d = {};
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep) {
        return;
    }
    // One digit settles the direction because the digits are exact, not already rounded. With keep
    // 0 this is the first digit: 0.0078125 to two decimals sees '7' and becomes 0.01 through the
    // carry below.
    const bool roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        // Carries through trailing nines. When all kept digits were nines, a new leading 1 moves
        // the point: 99.5 to two digits goes from "99" to "00" to "100" with position 3.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits = "1" + d.digits;
            ++d.pointPosition;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

// Indexes outside the stored digits read as zero: negative ones lie between the point and the
// first digit, those past the end were stripped.
char DigitAt(const DecimalDigits& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
}

// Digits beyond the requested decimals are cut, not rounded, so round first. For 0.05 with three
// decimals, position -1 makes the loop read indexes -1, 0 and 1, giving "0.050".
std::string FixedText(const DecimalDigits& d, bool negative, int decimals, char separator) {
    std::string text = negative && !d.digits.empty() ? "-" : "";
    if (d.pointPosition <= 0) {
        text += '0';
    }
    for (int i = 0; i < d.pointPosition; ++i) {
        text += DigitAt(d, i);
    }
    if (decimals > 0) {
        text += separator;
        for (int i = 0; i < decimals; ++i) {
            text += DigitAt(d, d.pointPosition + i);
        }
    }
    return text;
}

std::optional<std::string> NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return std::nullopt;
}

template <typename T>
std::string ShortestText(T value) {
    // Handled first because to_chars would spell these "nan" and "inf".
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
std::optional<T> ParseIntegerText(std::string_view text) {
    // from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and therefore
    // fails instead of being read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing characters, which reject the text; overflow is
    // reported through ec.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
               return lower(x) == lower(y);
           });
}

template <typename T>
std::optional<T> ParseRealText(std::string_view text) {
    bool negative = false;
    // The sign is taken off here and applied at the end, so "-0" gives negative zero. A second
    // sign fails the first-character check below.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoringCase(text, "NaN")) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (EqualsIgnoringCase(text, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    // from_chars would also take "inf" and "nan(...)"; only plain decimal text is allowed here.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::string FormatInteger(std::int64_t value) {
    return std::to_string(value);
}
std::string FormatUnsigned(std::uint64_t value) {
    return std::to_string(value);
}

std::string FormatRoundTrip(float value) {
    return ShortestText(value);
}
std::string FormatRoundTrip(double value) {
    return ShortestText(value);
}

std::string FormatGeneral(double value, int significantDigits) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    const int precision = std::clamp(significantDigits, 1, 17);
    DecimalDigits d = ExactDigits(std::fabs(value));
    RoundDigits(d, precision);
    if (d.digits.empty()) {
        return "0";
    }
    const bool negative = value < 0.0;
    // Taken after rounding, since a carry can change the notation: 999999.5 with 6 digits becomes
    // 1 with exponent 6 and is written "1E+06".
    const int exponent = d.pointPosition - 1;
    if (exponent >= -4 && exponent < precision) {
        // Only the digits right of the point count. A rounded 1000 is stored as "1" with position
        // 4, which would give -3 without the max; FixedText fills in the zeros.
        const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.pointPosition);
        return FixedText(d, negative, decimals, '.');
    }
    std::string text = negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text.append(d.digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) {
        text += '0';
    }
    return text + exponentDigits;
}

std::string FormatFixedInvariant(double value, int decimals) {
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    decimals = std::clamp(decimals, 0, 15);
    DecimalDigits d = ExactDigits(std::fabs(value));
    // Digits before the point plus decimals gives the significant digits to keep: 1234.5678 with
    // two decimals keeps 4 + 2 = 6.
    RoundDigits(d, d.pointPosition + decimals);
    return FixedText(d, value < 0.0, decimals, '.');
}

std::string FormatFixed(double value, int decimals) {
    std::string text = FormatFixedInvariant(value, decimals);
    // The text has at most one '.', because no group separators are written.
    std::replace(text.begin(), text.end(), '.', currentDecimalSeparator);
    return text;
}

char CurrentDecimalSeparator() {
    return currentDecimalSeparator;
}
void SetCurrentDecimalSeparator(char separator) {
    currentDecimalSeparator = separator;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    return ParseIntegerText<std::int32_t>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseIntegerText<std::int64_t>(text);
}
std::optional<std::uint32_t> ParseUInt32(std::string_view text) {
    return ParseIntegerText<std::uint32_t>(text);
}
std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return ParseIntegerText<std::uint64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseRealText<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseRealText<double>(text);
}

}  // namespace engine
