#pragma once

#include <string_view>

namespace engine {

// The value of a plain decimal ("-12.5": a sign, digits, a fraction; no exponent) short enough
// to compute exactly: its digits as an integer the type holds, divided once by a power of ten
// it holds too. One rounding, as reading the text with std::from_chars rounds, so the result
// is the same bit for bit, without the general conversion's cost. False, with the value
// untouched, for any other text.
bool ReadShortDecimal(std::string_view text, float& value);
bool ReadShortDecimal(std::string_view text, double& value);

}  // namespace engine
