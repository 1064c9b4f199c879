#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/schema/JsonContext.h"
#include "engine/schema/JsonValue.h"

namespace engine {

// What a read does with a number outside a member's declared range. Either way the read goes
// on and the value is reported as an error naming the source and the member.
enum class OutOfRange {
    Refuse,  // the member keeps what it held (its default, for a fresh record)
    Clamp,   // the member takes the nearest bound
};

// The numbers a member accepts; non-finite numbers are always refused.
struct FieldRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    OutOfRange action = OutOfRange::Refuse;
};

// The member types a range can be declared on.
template <typename V>
concept RangedNumber = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;

namespace range_detail {

template <typename V>
std::string NumberText(V value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The value as the file wrote it.
std::string WrittenText(const JsonValue& in);

std::string Why(const FieldRange& range, double number);

}  // namespace range_detail

// Applies a declared range to a value just read. False: the member keeps current.
template <RangedNumber V>
bool AdmitInRange(const FieldRange& range, const JsonValue& in, V& value, const V& current,
                  ReadContext& context) {
    const auto number = static_cast<double>(value);
    const bool finite = std::isfinite(number);
    if (finite && number >= range.min && number <= range.max) {
        return true;
    }
    const std::string why = range_detail::Why(range, number);
    if (finite && range.action == OutOfRange::Clamp) {
        value = static_cast<V>(std::clamp(number, range.min, range.max));
        context.Refuse(range_detail::WrittenText(in), why, range_detail::NumberText(value));
        return true;
    }
    context.Refuse(range_detail::WrittenText(in), why, range_detail::NumberText(current));
    return false;
}

}  // namespace engine
