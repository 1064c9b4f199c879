/*
 * Converts between the record layer's JsonValue and nlohmann::json, with one recursive function
 * for each direction. Both switch on the kind of the source and build a separate tree depth-first,
 * so the call depth follows the nesting. Numbers need a choice: JsonValue gives them as text,
 * while nlohmann::json stores a signed, unsigned or floating type.
 */
#include "engine/schema/JsonInterop.h"

#include <charconv>

namespace engine {

namespace {

// Takes the first type that fits: "-5" becomes a signed integer, "18446744073709551615" overflows
// that and becomes unsigned, and "1e3" goes straight to double. An integer too long for both also
// ends as a double, which may round it.
nlohmann::json NumberToNlohmann(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (text.find_first_of(".eE") == std::string::npos) {
        std::int64_t integer = 0;
        // The end check rejects a match on only the front of the text.
        if (auto r = std::from_chars(begin, end, integer); r.ec == std::errc() && r.ptr == end) {
            return integer;
        }
        std::uint64_t natural = 0;
        if (auto r = std::from_chars(begin, end, natural); r.ec == std::errc() && r.ptr == end) {
            return natural;
        }
    }
    double floating = 0.0;
    std::from_chars(begin, end, floating);
    return floating;
}

}  // namespace

nlohmann::json ToNlohmann(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            return nullptr;
        case JsonValue::Kind::Bool:
            return value.AsBool();
        case JsonValue::Kind::Number:
            return NumberToNlohmann(value.AsNumberText());
        case JsonValue::Kind::String:
            return value.AsString();
        case JsonValue::Kind::Array: {
            nlohmann::json array = nlohmann::json::array();
            for (const JsonValue& item : value.AsArray()) {
                array.push_back(ToNlohmann(item));
            }
            return array;
        }
        case JsonValue::Kind::Object: {
            nlohmann::json object = nlohmann::json::object();
            for (const JsonMember& member : value.AsObject()) {
                // Assignment by name lets the last of duplicate members win: {"a":1,"a":2} gives a
                // = 2.
                object[member.name] = ToNlohmann(member.value);
            }
            return object;
        }
    }
    return nullptr;
}

JsonValue FromNlohmann(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
        // A discarded value, the mark of a failed parse, can't be told from a real null after
        // this.
        case nlohmann::json::value_t::discarded:
            return JsonValue::Null();
        case nlohmann::json::value_t::boolean:
            return JsonValue::Bool(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return JsonValue::Integer(value.get<std::int64_t>());
        // Kept apart from the signed case so that values above the int64 maximum survive.
        case nlohmann::json::value_t::number_unsigned:
            return JsonValue::Unsigned(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return JsonValue::Double(value.get<double>());
        case nlohmann::json::value_t::string:
            return JsonValue::String(value.get<std::string>());
        case nlohmann::json::value_t::array: {
            JsonValue::Array items;
            for (const auto& item : value) {
                items.push_back(FromNlohmann(item));
            }
            return JsonValue::MakeArray(std::move(items));
        }
        case nlohmann::json::value_t::object: {
            JsonValue::Object members;
            for (const auto& [name, item] : value.items()) {
                // Members follow the library's iteration order, which for its default object type
                // is sorted by name.
                members.push_back({name, FromNlohmann(item)});
            }
            return JsonValue::MakeObject(std::move(members));
        }
        // JSON has no binary type, so the bytes are dropped.
        case nlohmann::json::value_t::binary:
            return JsonValue::Null();
    }
    return JsonValue::Null();
}

}  // namespace engine
