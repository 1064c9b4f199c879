#include "engine/schema/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/schema/JsonLimits.h"
#include "engine/schema/JsonValue.h"

namespace engine {
namespace {

void AppendHex4(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xF];
    }
}

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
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
        if (i + form.length > text.size()) {
            return 0;
        }
        unsigned codePoint = lead & form.leadBits;
        for (std::size_t k = 1; k < form.length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return 0;
            }
            codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        const bool valid = codePoint >= form.minimum && codePoint <= 0x10FFFF && !surrogate;
        return valid ? form.length : 0;
    }
    return 0;
}

bool Plain(unsigned char c) {
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Appends one character that needs care; answers how many bytes of the text it took.
std::size_t AppendSpecial(std::string& out, std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            return 1;
        }
        out.append(text.substr(i, length));
        return length;
    }
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            AppendHex4(out, c);
    }
    return 1;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of plain characters are copied whole.
        std::size_t end = i;
        while (end < text.size() && Plain(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        out.append(text.data() + i, end - i);
        i = end < text.size() ? end + AppendSpecial(out, text, end) : end;
    }
    out += '"';
}

}  // namespace

std::size_t ValidUtf8Length(std::string_view text, std::size_t i) {
    return Utf8SequenceLength(text, i);
}

void JsonWriter::BeforeValue() {
    if (afterValue_) {
        out_ += ',';
    }
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    afterValue_ = true;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    afterValue_ = true;
}

void JsonWriter::NumberText(std::string_view text) {
    BeforeValue();
    out_ += text;
    afterValue_ = true;
}

void JsonWriter::Integer(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    NumberText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void JsonWriter::Unsigned(std::uint64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    NumberText(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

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
    AppendString(out_, text);
    afterValue_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    afterValue_ = false;
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendString(out_, name);
    out_ += ':';
    afterValue_ = false;
}

void JsonWriter::EndObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    afterValue_ = false;
}

void JsonWriter::EndArray() {
    out_ += ']';
    afterValue_ = true;
}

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
