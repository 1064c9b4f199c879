/*
 * Words the value and the reason for a refusal message; AdmitInRange calls both once a number has
 * failed its range.
 */
#include "engine/schema/FieldRange.h"

namespace engine::range_detail {

std::string WrittenText(const JsonValue& in) {
    constexpr std::size_t kShown = 40;
    std::string text = in.IsNumber()   ? in.AsNumberText()
                       : in.IsString() ? in.AsString()
                                       : std::string(JsonValue::KindName(in.GetKind()));
    // The cut counts bytes: 41 become the first 40 plus "...".
    if (text.size() > kShown) {
        text = text.substr(0, kShown) + "...";
    }
    return text;
}

std::string Why(const FieldRange& range, double number) {
    if (!std::isfinite(number)) {
        return "not a finite number";
    }
    if (number < range.min) {
        return "below " + NumberText(range.min);
    }
    // Relies on the caller having found the number outside the range.
    return "above " + NumberText(range.max);
}

}  // namespace engine::range_detail
