#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct JsonMember;

// A JSON document tree. Numbers keep their text, so 64-bit integers never pass through a
// double and floats round-trip exactly; objects keep member order (declaration order on write).
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Object = std::vector<JsonMember>;

    JsonValue() = default;
    static JsonValue Null() { return {}; }
    static JsonValue Bool(bool value);
    static JsonValue String(std::string value);
    static JsonValue MakeArray(Array items = {});
    static JsonValue MakeObject(Object members = {});
    // A number from its JSON text; the caller vouches that the text is a valid JSON number.
    static JsonValue NumberText(std::string text);
    static JsonValue Integer(std::int64_t value);
    static JsonValue Unsigned(std::uint64_t value);
    // Shortest round-trip text; NaN and infinities become the strings "NaN", "Infinity",
    // "-Infinity" (JSON has no such numbers).
    static JsonValue Float(float value);
    static JsonValue Double(double value);

    Kind GetKind() const { return static_cast<Kind>(data_.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // Accessors of the held kind; calling one on another kind is a programming error.
    bool AsBool() const { return std::get<bool>(data_); }
    const std::string& AsString() const { return std::get<std::string>(data_); }
    const std::string& AsNumberText() const { return std::get<NumberData>(data_).text; }
    const Array& AsArray() const { return std::get<Array>(data_); }
    Array& AsArray() { return std::get<Array>(data_); }
    const Object& AsObject() const { return std::get<Object>(data_); }
    Object& AsObject() { return std::get<Object>(data_); }

    // The member of that exact name, or null (also for non-objects).
    const JsonValue* Find(std::string_view name) const;
    // Replaces an existing member of that name or appends a new one.
    void Set(std::string name, JsonValue value);
    void Append(JsonValue item);  // arrays

    friend bool operator==(const JsonValue& a, const JsonValue& b);

    static std::string_view KindName(Kind kind);

private:
    struct NumberData {
        std::string text;
        friend bool operator==(const NumberData&, const NumberData&) = default;
    };
    std::variant<std::monostate, bool, NumberData, std::string, Array, Object> data_;
};

struct JsonMember {
    std::string name;
    JsonValue value;
    friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

inline bool operator==(const JsonValue& a, const JsonValue& b) {
    return a.data_ == b.data_;
}

// Parsing either yields a tree or a message naming where the text went wrong.
struct JsonParseResult {
    JsonValue value;
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
};

// Nesting deeper than this is refused, so hostile input cannot exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

// Refuses texts over kMaxJsonBytes (JsonLimits.h). A number keeps its text even when no
// double holds it, so only a member that reads it fails.
JsonParseResult ParseJson(std::string_view text);

// One line, no whitespace between tokens. Invalid UTF-8 in strings is replaced by U+FFFD so
// that everything written reads back.
std::string WriteJson(const JsonValue& value);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
