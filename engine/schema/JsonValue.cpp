#include "engine/schema/JsonValue.h"

#include <charconv>
#include <cmath>

#include "engine/schema/JsonLimits.h"

namespace engine {

namespace {

template <typename Number>
std::string ShortestText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename Number>
JsonValue FloatingValue(Number value) {
    if (std::isnan(value)) {
        return JsonValue::String("NaN");
    }
    if (std::isinf(value)) {
        return JsonValue::String(value > 0 ? "Infinity" : "-Infinity");
    }
    // "-0" would read back as the integer 0; "-0.0" keeps the sign.
    std::string text = ShortestText(value);
    return JsonValue::NumberText(text == "-0" ? "-0.0" : std::move(text));
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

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

void WriteString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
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
                if (c < 0x20) {
                    AppendHex4(out, c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void Write(std::string& out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case JsonValue::Kind::Number:
            out += value.AsNumberText();
            break;
        case JsonValue::Kind::String:
            WriteString(out, value.AsString());
            break;
        case JsonValue::Kind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& item : value.AsArray()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                Write(out, item);
            }
            out += ']';
            break;
        }
        case JsonValue::Kind::Object: {
            out += '{';
            bool first = true;
            for (const JsonMember& member : value.AsObject()) {
                if (!first) {
                    out += ',';
                }
                first = false;
                WriteString(out, member.name);
                out += ':';
                Write(out, member.value);
            }
            out += '}';
            break;
        }
    }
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

std::size_t ValidUtf8Length(std::string_view text, std::size_t i) {
    return Utf8SequenceLength(text, i);
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace engine
