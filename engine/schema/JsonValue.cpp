#include "engine/schema/JsonValue.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/schema/JsonWriter.h"

namespace engine {

namespace {

template <typename Number>
std::string ShortestText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The writer's own form of the number, read back as a tree.
template <typename Number>
JsonValue FloatingValue(Number value) {
    std::string text;
    JsonWriter writer(text);
    if constexpr (sizeof(Number) == sizeof(float)) {
        writer.Float(value);
    } else {
        writer.Double(value);
    }
    if (text.front() == '"') {
        return JsonValue::String(text.substr(1, text.size() - 2));
    }
    return JsonValue::NumberText(std::move(text));
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Builds a JsonValue tree from the parser's events; numbers keep their source text.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(JsonValue::Null()); }
    bool boolean(bool value) override { return Add(JsonValue::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Add(JsonValue::Integer(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        return Add(JsonValue::Unsigned(value));
    }
    bool number_float(number_float_t, const string_t& text) override {
        return Add(JsonValue::NumberText(text));
    }
    bool string(string_t& value) override { return Add(JsonValue::String(std::move(value))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(JsonValue::MakeObject()); }
    bool key(string_t& name) override {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        std::string_view what = error.what();
        if (const auto bracket = what.find("] "); bracket != std::string_view::npos) {
            what.remove_prefix(bracket + 2);
        }
        return Fail("malformed JSON: " + std::string(what));
    }

    JsonParseResult Finish() {
        if (!error_.empty()) {
            return {{}, error_};
        }
        return {std::move(root_), {}};
    }

private:
    struct Frame {
        JsonValue value;
        std::string key;  // the member name this container goes under in its parent
    };

    bool Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return false;
    }

    bool Add(JsonValue value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return true;
        }
        JsonValue& parent = stack_.back().value;
        if (parent.IsArray()) {
            parent.AsArray().push_back(std::move(value));
        } else {
            parent.AsObject().push_back({std::move(pendingKey_), std::move(value)});
        }
        return true;
    }

    bool Open(JsonValue container) {
        if (static_cast<int>(stack_.size()) >= kMaxJsonDepth) {
            return Fail("malformed JSON: nesting deeper than " + std::to_string(kMaxJsonDepth));
        }
        stack_.push_back({std::move(container), std::move(pendingKey_)});
        return true;
    }

    bool Close() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        pendingKey_ = std::move(frame.key);
        return Add(std::move(frame.value));
    }

    std::vector<Frame> stack_;
    std::string pendingKey_;
    JsonValue root_;
    std::string error_;
};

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

JsonParseResult ParseJson(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Finish();
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    JsonWriter(out).Value(value);
    return out;
}

}  // namespace engine
