/*
 * Turns numbers into short display text and holds small rounding and clamping helpers. The integer
 * abbreviations share one step that divides by 1000 and picks a letter; they differ in when they
 * abbreviate and how they choose decimals. Custom formats are parsed into digit counts, then
 * applied by trimming or padding fixed-decimal text.
 */
#include "foundation/utils/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "engine/math/Mathf.h"

namespace game::Extensions {

namespace {

constexpr std::array<char, 8> kSuffixes{'K', 'M', 'G', 'T', 'P', 'E', 'Z', 'Y'};

struct Abbreviated {
    int suffix = -1;  // -1: no division happened
    float scaled = 0.0f;
};

Abbreviated Abbreviate(int number) {
    Abbreviated result;
    std::int64_t whole = number;
    result.scaled = static_cast<float>(number);
    // The truncated integer decides when to stop while the float keeps the fraction: 12345 takes
    // one step to 12.345 with K. Working in 64 bits lets the lowest int have a magnitude.
    while (result.suffix + 1 < static_cast<int>(kSuffixes.size()) && std::llabs(whole) >= 1000) {
        whole /= 1000;
        result.scaled /= 1000.0f;
        ++result.suffix;
    }
    return result;
}

struct CustomFormat {
    int minimumIntegerDigits = 0;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
};

// Counts digits on each side of the point: "0.0#" gives one integer digit, at least one decimal
// and at most two. On failure parsed may be partly filled, so the caller must replace it.
bool ParseCustomFormat(std::string_view format, CustomFormat& parsed) {
    bool afterPoint = false;
    for (char c : format) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                // An optional digit before the point adds nothing, since the integer part is
                // printed in full anyway.
                parsed.minimumIntegerDigits += c == '0' ? 1 : 0;
            } else {
                if (c == '0' && parsed.maximumDecimals != parsed.minimumDecimals) {
                    return false;  // a required digit after an optional one
                }
                parsed.minimumDecimals += c == '0' ? 1 : 0;
                ++parsed.maximumDecimals;
            }
        } else {
            return false;
        }
    }
    return !format.empty();
}

std::string FormatCustom(float value, std::string_view format) {
    CustomFormat parsed;
    if (!ParseCustomFormat(format, parsed)) {
        engine::log::Error("GetNumberExpression: unsupported number format \"" +
                           std::string(format) + "\", using \"0.0\"");
        parsed = {1, 1, 1};
    }
    // Prints the most decimals allowed, then trims the optional zeros: 12.5 with "0.0#" becomes
    // "12.50", then "12.5".
    std::string text = engine::FormatFixed(value, parsed.maximumDecimals);
    const char separator = engine::CurrentDecimalSeparator();
    const std::size_t point = text.find(separator);
    if (point != std::string::npos) {
        std::size_t keep = text.size();
        while (keep > point + 1 + parsed.minimumDecimals && text[keep - 1] == '0') {
            --keep;
        }
        // No decimals are left, so the separator goes too: 12 with "0.#" ends as "12", not "12.".
        if (keep == point + 1) {
            keep = point;
        }
        text.resize(keep);
    }
    const std::size_t digitsStart = (!text.empty() && text[0] == '-') ? 1 : 0;
    // point was found before trimming and may now equal the length, hence the minimum.
    const std::size_t integerEnd =
        point == std::string::npos ? text.size() : std::min(point, text.size());
    if (parsed.minimumIntegerDigits == 0 && integerEnd == digitsStart + 1 &&
        text[digitsStart] == '0') {
        text.erase(digitsStart, 1);
    } else if (integerEnd - digitsStart < static_cast<std::size_t>(parsed.minimumIntegerDigits)) {
        // Zeros go in after any minus sign: 12 with "000" becomes "012".
        text.insert(digitsStart, parsed.minimumIntegerDigits - (integerEnd - digitsStart), '0');
    }
    return text;
}

int FixedDecimalsFor(float scaled) {
    // Keeps about three significant digits: 1.5 shows as 1.50, 12.345 as 12.3 and 150 as 150.
    return scaled > 99.0f ? 0 : scaled > 9.0f ? 1 : 2;
}

}  // namespace

std::string ToPrettyNumber(float number) {
    if (number == 0.0f) {
        return "0";
    }
    const double value = number;
    const int decimals = value > 99.99 ? 0 : value > 9.99 ? 1 : 2;
    std::string text = engine::FormatFixed(value, decimals);
    // The check for a '.' stops the loop once the point is gone, so "10.0" becomes "10" and keeps
    // its integer zero.
    while (text.find('.') != std::string::npos && !text.empty() &&
           (text.back() == '0' || text.back() == '.' || text.back() == ',')) {
        text.pop_back();
    }
    return text;
}

std::string ToPrettyNumber(int number, int minNumber) {
    if (number < minNumber) {
        return engine::FormatInteger(number);
    }
    const Abbreviated abbreviated = Abbreviate(number);
    // Reached when minNumber is below 1000 and the number is small; without it the suffix index
    // would be -1.
    if (abbreviated.suffix < 0) {
        return engine::FormatInteger(number);
    }
    return engine::FormatFixed(abbreviated.scaled, FixedDecimalsFor(abbreviated.scaled)) +
           kSuffixes[abbreviated.suffix];
}

std::string GetNumberExpression(int number, std::string_view format) {
    const Abbreviated abbreviated = Abbreviate(number);
    // Negative numbers also take this path and are printed whole, whatever their size.
    if (number <= 9999 || abbreviated.suffix < 0) {
        return engine::FormatInteger(number);
    }
    return FormatCustom(abbreviated.scaled, format) + kSuffixes[abbreviated.suffix];
}

std::string ToFraction(int done, int total) {
    return std::to_string(done) + "/" + std::to_string(total);
}

std::string ToSeparated(int number) {
    std::string text = engine::FormatInteger(number);
    // Guarantees at least three characters for the insertion below; negative numbers are returned
    // ungrouped.
    if (number < 999) {
        return text;
    }
    text.insert(text.size() - 3, " ");
    return text;
}

std::string MultiplierToPercent(float multiplier) {
    // A multiplier of 0.75 gives 75 - 100 = -25. Subtracting in 64 bits cannot overflow, even from
    // the lowest int.
    const std::int64_t percent = std::int64_t{engine::Mathf::RoundToInt(multiplier * 100.0f)} - 100;
    return engine::FormatInteger(percent) + "%";
}

int RoundToInt(float value) {
    // The small offset lifts exact halves upward: 2.5 becomes 2.501 and rounds to 3, where half to
    // even would give 2.
    return engine::Mathf::RoundToInt(value + 0.001f);
}

float ToFloat(int thisInt) {
    return static_cast<float>(thisInt);
}

int ClampRange(int thisInt, int maxRange, int /*minRange*/) {
    const std::int64_t high = maxRange;
    // Negated in 64 bits, because the lowest int has no positive counterpart in int.
    const std::int64_t low = -high;
    std::int64_t value = thisInt;
    // Lower bound first, as a plain clamp, so even a negative maxRange stays defined.
    if (value < low) {
        value = low;
    } else if (value > high) {
        value = high;
    }
    // With maxRange at the lowest int, low is 2147483648, one more than an int holds, so the
    // result is limited before narrowing.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

float ClampRange(float thisFloat, float maxRange, float /*minRange*/) {
    // A NaN value fails both comparisons and is returned unchanged.
    if (thisFloat < -maxRange) {
        return -maxRange;
    }
    if (thisFloat > maxRange) {
        return maxRange;
    }
    return thisFloat;
}

int Possitive(int thisInt) {
    return thisInt < 0 ? 0 : thisInt;
}

float Possitive(float thisFloat) {
    // Negative zero compares equal to 0 and is replaced by plain zero, which avoids a stray minus
    // sign in text; NaN passes through.
    return (thisFloat < 0.0f || thisFloat == 0.0f) ? 0.0f : thisFloat;
}

}  // namespace game::Extensions
