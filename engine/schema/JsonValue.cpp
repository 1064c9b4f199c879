/*
 * Builds and edits JSON trees and turns them into text. The number constructors reduce their value
 * to text first, the floating ones by way of JsonWriter, so a number kept in a tree has the same
 * form as one written directly. Find, Set and Append work on the tree in place, and WriteJson
 * hands a whole tree to a fresh writer.
 */
#include "engine/schema/JsonValue.h"

#include <charconv>

#include "engine/schema/JsonWriter.h"

namespace engine {

namespace {

template <typename Number>
std::string ShortestText(Number value) {
    // A 64-bit integer needs at most 20 characters, sign included, so the conversion cannot run
    // out of room and its error code is not looked at.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The writer's own form of the number, read back as a tree.
template <typename Number>
JsonValue FloatingValue(Number value) {
    JsonWriter writer;
    // A float must not be widened first: the shortest text of 0.1f is 0.1, but as a double it
    // would be 0.10000000149011612.
    if constexpr (sizeof(Number) == sizeof(float)) {
        writer.Float(value);
    } else {
        writer.Double(value);
    }
    std::string text = std::move(writer).Take();
    // Only NaN and the infinities come back quoted; the tree holds the bare text, so the quotes
    // are cut off.
    if (text.front() == '"') {
        return JsonValue::String(text.substr(1, text.size() - 2));
    }
    return JsonValue::NumberText(std::move(text));
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

JsonValue JsonValue::Bool(bool value) {
    JsonValue v;
    v.data_ = value;
    return v;
}

JsonValue JsonValue::String(std::string value) {
    JsonValue v;
    v.data_ = std::move(value);
    return v;
}

JsonValue JsonValue::MakeArray(Array items) {
    JsonValue v;
    v.data_ = std::move(items);
    return v;
}

JsonValue JsonValue::MakeObject(Object members) {
    JsonValue v;
    v.data_ = std::move(members);
    return v;
}

JsonValue JsonValue::NumberText(std::string text) {
    JsonValue v;
    // The wrapper keeps number text apart from string text in the variant, so 1 and "1" never
    // compare equal.
    v.data_ = NumberData{std::move(text)};
    return v;
}

JsonValue JsonValue::Integer(std::int64_t value) {
    return NumberText(ShortestText(value));
}
JsonValue JsonValue::Unsigned(std::uint64_t value) {
    return NumberText(ShortestText(value));
}
JsonValue JsonValue::Float(float value) {
    return FloatingValue(value);
}
JsonValue JsonValue::Double(double value) {
    return FloatingValue(value);
}

// The pointer leads into this object's vector, so adding a member to the object can leave it
// dangling.
const JsonValue* JsonValue::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    for (const JsonMember& member : AsObject()) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

// A value of another kind is discarded for an empty object. A replaced member keeps its place in
// the order.
void JsonValue::Set(std::string name, JsonValue value) {
    if (!IsObject()) {
        data_ = Object{};
    }
    for (JsonMember& member : AsObject()) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    AsObject().push_back({std::move(name), std::move(value)});
}

void JsonValue::Append(JsonValue item) {
    if (!IsArray()) {
        data_ = Array{};
    }
    AsArray().push_back(std::move(item));
}

std::string_view JsonValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "unknown";
}

// Only A to Z are folded; the bytes of non-ASCII letters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string WriteJson(const JsonValue& value) {
    JsonWriter writer;
    writer.Value(value);
    return std::move(writer).Take();
}

}  // namespace engine
