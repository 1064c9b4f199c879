#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Culture-independent number text. Formatting never depends on the C locale. Rounding for a
// fixed or significant-digit count works on the exact binary value and rounds halves away from
// zero (2.5 -> "3", 0.125 -> "0.13" with two decimals). A negative value that rounds to all
// zeros is written without its sign ("0.00").
namespace engine {

std::string FormatInteger(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);

// Shortest text that reads back to the same value (std::to_chars): "0.1", "1e+20", "-0".
// Non-finite values read "NaN", "Infinity", "-Infinity".
std::string FormatRoundTrip(float value);
std::string FormatRoundTrip(double value);

// General form with significantDigits (1..17) significant digits, trailing zeros removed:
// fixed notation while the decimal exponent e satisfies -5 < e < significantDigits,
// otherwise "d.dddE+XX" with a signed exponent of at least two digits. For example
// FormatGeneral(1234.5678, 6) == "1234.57", FormatGeneral(0.000012345, 3) == "1.23E-05".
std::string FormatGeneral(double value, int significantDigits);

// Fixed decimals ("F0", "F1", "F2" style) with '.' as separator; decimals clamped to 0..15.
std::string FormatFixedInvariant(double value, int decimals);
// The same with the current culture's decimal separator.
std::string FormatFixed(double value, int decimals);

// The device culture's decimal separator; '.' until set.
char CurrentDecimalSeparator();
void SetCurrentDecimalSeparator(char separator);

// Invariant parsing of the whole text: optional sign, digits; no spaces or group separators.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint32_t> ParseUInt32(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
// Optional sign, digits with '.', optional exponent, or "NaN" / "Infinity" / "-Infinity"
// (those two words in any case).
// Values out of the type's range are rejected rather than turned into infinity or zero.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
