/*
 * Appends JSON tokens to a single growing buffer, escaping strings and repairing their UTF-8 on
 * the way. Each token asks Room for space, writes there and advances size_, and Take cuts the
 * buffer down to what was written. Commas come from one flag, afterValue_: finishing a value sets
 * it, while opening a container or writing a key clears it. Nesting is not checked, so callers
 * must pair Begin with End and put a Key before each member's value.
 */
#include "engine/schema/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/schema/JsonLimits.h"
#include "engine/schema/JsonValue.h"

namespace engine {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // One row per sequence length: the range of lead bytes, the payload bits of the lead, and the
    // smallest code point that needs that length.
    struct Form {
        unsigned char firstLead, lastLead;
        std::size_t length;
        unsigned leadBits, minimum;
    };
    static constexpr Form kForms[] = {
        {0xC2, 0xDF, 2, 0x1F, 0x80}, {0xE0, 0xEF, 3, 0x0F, 0x800}, {0xF0, 0xF4, 4, 0x07, 0x10000}};
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    for (const Form& form : kForms) {
        if (lead < form.firstLead || lead > form.lastLead) {
            continue;
        }
        // A sequence cut off by the end of the text is invalid; checking here keeps the loop below
        // within bounds.
        if (i + form.length > text.size()) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC, a
        // valid length of 3.
        unsigned codePoint = lead & form.leadBits;
        for (std::size_t k = 1; k < form.length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return 0;
            }
            codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
        }
        // The minimum rejects overlong forms: E0 80 AF assembles to 0x2F, below 0x800. ED A0 80
        // gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000, past the last code point.
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        const bool valid = codePoint >= form.minimum && codePoint <= 0x10FFFF && !surrogate;
        return valid ? form.length : 0;
    }
    return 0;
}

// Bytes from 0x80 up are not plain, which sends them through the UTF-8 check instead of the bulk
// copy.
bool Plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

}  // namespace

// The index must lie inside the text. An ASCII byte also answers 0, since only multi-byte forms
// are listed, so callers deal with ASCII first.
std::size_t ValidUtf8Length(std::string_view text, std::size_t i) {
    return Utf8SequenceLength(text, i);
}

JsonWriter::JsonWriter(std::size_t expectedSize) {
    // The bytes must exist, not just be reserved, because tokens are written through data().
    out_.resize(expectedSize);
}

std::string JsonWriter::Take() && {
    out_.resize(size_);
    return std::move(out_);
}

// The rare path, kept out of line so that the appends around it stay small.
[[gnu::noinline]] void JsonWriter::Grow(std::size_t n) {
    // Doubling keeps repeated appends cheap, and the other bound covers one large token: a full
    // 64-byte buffer grows to 128 for 10 more bytes, but to 264 for 200.
    out_.resize(std::max(out_.size() * 2, size_ + n));
}

// The subtraction cannot wrap, as size_ never exceeds the buffer's size. The pointer holds only
// until the next call that may grow the buffer, and the caller must advance size_ itself.
inline char* JsonWriter::Room(std::size_t n) {
    if (out_.size() - size_ < n) {
        Grow(n);
    }
    return out_.data() + size_;
}

inline void JsonWriter::Put(char c) {
    *Room(1) = c;
    ++size_;
}

inline void JsonWriter::Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
}

inline void JsonWriter::BeforeValue() {
    if (afterValue_) {
        Put(',');
    }
}

std::size_t JsonWriter::AppendSpecial(std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // One bad byte is consumed at a time, so E2 82 followed by the letter A becomes two
            // replacement characters and then A.
            Put("\xEF\xBF\xBD");
            return 1;
        }
        Put(text.substr(i, length));
        return length;
    }
    switch (c) {
        case '"':
            Put("\\\"");
            break;
        case '\\':
            Put("\\\\");
            break;
        case '\n':
            Put("\\n");
            break;
        case '\r':
            Put("\\r");
            break;
        case '\t':
            Put("\\t");
            break;
        case '\b':
            Put("\\b");
            break;
        case '\f':
            Put("\\f");
            break;
        default: {
            static constexpr char kDigits[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', kDigits[c >> 4], kDigits[c & 0xF]};
            Put(std::string_view(escaped, sizeof escaped));
        }
    }
    return 1;
}

// Serves both keys and values, so the comma and afterValue_ are left to the caller.
void JsonWriter::AppendString(std::string_view text) {
    Put('"');
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain characters are copied whole.
        std::size_t end = i;
        while (end < text.size() && Plain(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        Put(text.substr(i, end - i));
        // For a"b the first pass copies a, escapes the quote and resumes at index 2, where the
        // next run copies b.
        i = end < text.size() ? end + AppendSpecial(text, end) : end;
    }
    Put('"');
}

void JsonWriter::Null() {
    BeforeValue();
    Put("null");
    afterValue_ = true;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    Put(value ? std::string_view("true") : std::string_view("false"));
    afterValue_ = true;
}

void JsonWriter::NumberText(std::string_view text) {
    BeforeValue();
    Put(text);
    afterValue_ = true;
}

template <typename Whole>
void JsonWriter::WholeNumber(Whole value) {
    BeforeValue();
    // Enough for both extremes: 18446744073709551615 has 20 digits, and -9223372036854775808 has
    // 19 and a sign.
    constexpr std::size_t kDigits = 20;
    char* at = Room(kDigits);
    size_ += static_cast<std::size_t>(std::to_chars(at, at + kDigits, value).ptr - at);
    afterValue_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
    WholeNumber(value);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    WholeNumber(value);
}

// String and NumberText place the comma and set the flag, so doing either here as well would
// double the comma.
template <typename Number>
void JsonWriter::Floating(Number value) {
    if (std::isnan(value)) {
        String("NaN");
        return;
    }
    if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "-0" would read back as the integer 0; "-0.0" keeps the sign.
    NumberText(text == "-0" ? std::string_view("-0.0") : text);
}

void JsonWriter::Float(float value) {
    Floating(value);
}

void JsonWriter::Double(double value) {
    Floating(value);
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendString(text);
    afterValue_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    Put('{');
    afterValue_ = false;
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    // Member names are nearly always plain: quoted, copied and followed by the colon at once.
    if (std::all_of(name.begin(), name.end(),
                    [](char c) { return Plain(static_cast<unsigned char>(c)); })) {
        // The three extra bytes are the two quotes and the colon.
        char* at = Room(name.size() + 3);
        at[0] = '"';
        std::memcpy(at + 1, name.data(), name.size());
        at[name.size() + 1] = '"';
        at[name.size() + 2] = ':';
        size_ += name.size() + 3;
    } else {
        AppendString(name);
        Put(':');
    }
    afterValue_ = false;
}

void JsonWriter::EndObject() {
    Put('}');
    // The closed container is itself a value of its parent, so a following sibling needs a comma.
    // Setting the flag also covers an empty container.
    afterValue_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    Put('[');
    afterValue_ = false;
}

void JsonWriter::EndArray() {
    Put(']');
    afterValue_ = true;
}

// Recurses once per nesting level. Members go out in stored order, and number text is copied
// unchanged.
void JsonWriter::Value(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            Null();
            break;
        case JsonValue::Kind::Bool:
            Bool(value.AsBool());
            break;
        case JsonValue::Kind::Number:
            NumberText(value.AsNumberText());
            break;
        case JsonValue::Kind::String:
            String(value.AsString());
            break;
        case JsonValue::Kind::Array:
            BeginArray();
            for (const JsonValue& item : value.AsArray()) {
                Value(item);
            }
            EndArray();
            break;
        case JsonValue::Kind::Object:
            BeginObject();
            for (const JsonMember& member : value.AsObject()) {
                Key(member.name);
                Value(member.value);
            }
            EndObject();
            break;
    }
}

}  // namespace engine
