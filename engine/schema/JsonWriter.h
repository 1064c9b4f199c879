#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonValue;

// Writes compact JSON straight into one buffer, token by token: one line, no whitespace. The
// bytes are those of WriteJson for the same tree. Invalid UTF-8 in strings becomes U+FFFD.
class JsonWriter {
public:
    // Room for this many bytes is made at once; the buffer grows past it as needed.
    explicit JsonWriter(std::size_t expectedSize = 64);

    // The text written so far; the writer is spent.
    std::string Take() &&;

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
    // Space for n more bytes at the end of the text.
    char* Room(std::size_t n);
    void Grow(std::size_t n);
    void Put(char c);
    void Put(std::string_view text);
    void BeforeValue();
    void AppendString(std::string_view text);
    // Appends one character that needs care; answers how many bytes of the text it took.
    std::size_t AppendSpecial(std::string_view text, std::size_t i);
    template <typename Whole>
    void WholeNumber(Whole value);
    template <typename Number>
    void Floating(Number value);

    // Written bytes are out_[0, size_); the rest is room.
    std::string out_;
    std::size_t size_ = 0;
    // A value was just finished inside a container, so the next one needs a comma.
    bool afterValue_ = false;
};

}  // namespace engine
