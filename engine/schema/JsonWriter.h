#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonValue;

// Writes compact JSON straight into one string, token by token: one line, no whitespace. The
// bytes are those of WriteJson for the same tree. Invalid UTF-8 in strings becomes U+FFFD.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void Null();
    void Bool(bool value);
    // The caller vouches that the text is a valid JSON number.
    void NumberText(std::string_view text);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // Shortest round-trip text; NaN and infinities as the strings "NaN", "Infinity",
    // "-Infinity"; negative zero as -0.0.
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();
    // A whole tree, for values that have no direct form.
    void Value(const JsonValue& value);

private:
    void BeforeValue();
    template <typename Number>
    void Floating(Number value);

    std::string& out_;
    // A value was just finished inside a container, so the next one needs a comma.
    bool afterValue_ = false;
};

}  // namespace engine
