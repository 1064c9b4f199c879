/*
 * Converts booleans, numbers, enumerations, strings, vectors, optionals and maps to and from JSON
 * through JsonConverter specializations. Write builds a JsonValue, WriteTo sends the same form
 * straight to a JsonWriter, and Read fills the caller's value. Containers recurse through
 * WriteValue, WriteValueTo and ReadValue, while integers, enumerations and non-text map keys all
 * end in ParseInteger. A Read that fails leaves its error in the ReadContext and returns false,
 * and the guards pushed by lists and maps make that error name the element.
 */
#pragma once

// The JSON forms of the built-in kinds. Included by Schema.h; not meant to be included alone.

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/schema/Schema.h"
#include "engine/schema/ShortDecimal.h"

namespace engine {

namespace json_detail {

// Names a type by width and signedness for error texts, so distinct types of one width share a
// name: long and long long are both "int64" where long has 8 bytes.
template <typename I>
constexpr std::string_view IntegerName() {
    if constexpr (std::is_signed_v<I>) {
        return sizeof(I) == 8   ? "int64"
               : sizeof(I) == 4 ? "int32"
               : sizeof(I) == 2 ? "int16"
                                : "int8";
    } else {
        return sizeof(I) == 8   ? "uint64"
               : sizeof(I) == 4 ? "uint32"
               : sizeof(I) == 2 ? "uint16"
                                : "uint8";
    }
}

// Parses integer text exactly (never through a double).
template <typename I>
bool ParseInteger(std::string_view text, I& value, ReadContext& context) {
    // Text such as "1.5" stores 1 before the leftover is noticed, so the result stays in a local
    // until the whole text is known to be used.
    I parsed{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The text is a well-formed integer that does not fit, such as 300 for an 8-bit unsigned type.
    if (result.ec == std::errc::result_out_of_range) {
        return context.Fail("value " + std::string(text) + " out of range for " +
                            std::string(IntegerName<I>()));
    }
    // Leftover text fails the read: "1.0" and "1e3" both stop after the 1, so a whole number
    // written with a point or an exponent is not taken as an integer.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        // "-1" for an unsigned type fails here too; say which.
        if (!text.empty() && text.front() == '-' && std::is_unsigned_v<I>) {
            return context.Fail("value " + std::string(text) + " out of range for " +
                                std::string(IntegerName<I>()));
        }
        return context.Fail("expected integer, got " + std::string(text));
    }
    value = parsed;
    return true;
}

// A value below the type's smallest magnitude reads as zero; one above its range fails.
bool FloatTextUnderflows(std::string_view text);

template <typename F>
bool ParseFloating(const JsonValue& in, F& value, ReadContext& context) {
    // JSON numbers cannot express NaN or the infinities, so these three spellings come as strings.
    // Other strings, a quoted "1.5" among them, are type mismatches.
    if (in.IsString()) {
        const std::string& text = in.AsString();
        if (text == "NaN") {
            value = std::numeric_limits<F>::quiet_NaN();
        } else if (text == "Infinity") {
            value = std::numeric_limits<F>::infinity();
        } else if (text == "-Infinity") {
            value = -std::numeric_limits<F>::infinity();
        } else {
            return context.TypeMismatch("number", in);
        }
        return true;
    }
    if (!in.IsNumber()) {
        return context.TypeMismatch("number", in);
    }
    const std::string& text = in.AsNumberText();
    // Most shipped numbers are short decimals ("0.5", "-12"), read exactly without the general
    // conversion.
    if constexpr (std::is_same_v<F, float> || std::is_same_v<F, double>) {
        // False is not an error here: the general conversion below then decides.
        if (ReadShortDecimal(text, value)) {
            return true;
        }
    }
    F parsed{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars reports the same range error for magnitudes too large and too small, so the text
    // has to tell them apart. For a double, 1e-400 reads as 0 and -1e-400 as -0, while 1e400 goes
    // on to fail below.
    if (result.ec == std::errc::result_out_of_range && FloatTextUnderflows(text)) {
        value = text.front() == '-' ? -F(0) : F(0);
        return true;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return context.Fail("value " + text + " out of range for " +
                            std::string(sizeof(F) == 4 ? "float" : "double"));
    }
    value = parsed;
    return true;
}

// Matches maps by shape rather than by name, so ordered and hashed maps share one converter. A
// std::set does not match, having no mapped_type.
template <typename M>
concept MapLike = requires(M& map, typename M::key_type key) {
    typename M::mapped_type;
    map.try_emplace(key);
    map.begin();
    map.end();
    map.clear();
};

// JSON member names are text, so number and enumeration keys are written in decimal. A char-sized
// underlying type is promoted to int on the way: value 65 gives "65", not "A".
template <typename K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else {
        return std::to_string(key);
    }
}

// Reverses KeyText. A number key must be an integer in full, so a member named "x" or "1.0" fails,
// and so does one too large for the key type.
template <typename K>
bool ParseKey(const std::string& text, K& key, ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!ParseInteger(text, raw, context)) {
            return false;
        }
        key = static_cast<K>(raw);
        return true;
    } else {
        return ParseInteger(text, key, context);
    }
}

}  // namespace json_detail

template <>
struct JsonConverter<bool> {
    // IsTypeDefault holds for false, yet the persistence form writes booleans all the same; this
    // flag marks the exception.
    static constexpr bool kAlwaysWritten = true;
    static void Write(bool value, JsonValue& out, WriteContext&) { out = JsonValue::Bool(value); }
    static void WriteTo(bool value, JsonWriter& out, WriteContext&) { out.Bool(value); }
    static bool Read(const JsonValue& in, bool& value, ReadContext& context) {
        if (!in.IsBool()) {
            return context.TypeMismatch("boolean", in);
        }
        value = in.AsBool();
        return true;
    }
    static bool IsTypeDefault(bool value) { return !value; }
};

template <typename I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct JsonConverter<I> {
    static void Write(I value, JsonValue& out, WriteContext&) {
        if constexpr (std::is_signed_v<I>) {
            out = JsonValue::Integer(value);
        } else {
            out = JsonValue::Unsigned(value);
        }
    }
    static void WriteTo(I value, JsonWriter& out, WriteContext&) {
        if constexpr (std::is_signed_v<I>) {
            out.Integer(value);
        } else {
            out.Unsigned(value);
        }
    }
    static bool Read(const JsonValue& in, I& value, ReadContext& context) {
        if (!in.IsNumber()) {
            return context.TypeMismatch("integer", in);
        }
        // Going by the text keeps 64-bit values whole: 9007199254740993 stays itself, where a
        // double would round it to 9007199254740992.
        return json_detail::ParseInteger(in.AsNumberText(), value, context);
    }
    static bool IsTypeDefault(I value) { return value == 0; }
};

template <typename F>
requires std::is_floating_point_v<F>
struct JsonConverter<F> {
    static void Write(F value, JsonValue& out, WriteContext&) {
        // A float takes its own path because widening it first would make 0.1F the double
        // 0.10000000149011612. Wider types than double are narrowed to double.
        if constexpr (sizeof(F) == sizeof(float)) {
            out = JsonValue::Float(static_cast<float>(value));
        } else {
            out = JsonValue::Double(static_cast<double>(value));
        }
    }
    static void WriteTo(F value, JsonWriter& out, WriteContext&) {
        if constexpr (sizeof(F) == sizeof(float)) {
            out.Float(static_cast<float>(value));
        } else {
            out.Double(static_cast<double>(value));
        }
    }
    static bool Read(const JsonValue& in, F& value, ReadContext& context) {
        return json_detail::ParseFloating(in, value, context);
    }
    // NaN compares unequal to zero, so it does not count as the default.
    static bool IsTypeDefault(F value) { return value == F(0); }  // -0 too
};

// Enumerations by their numeric value, never by name.
template <typename E>
requires std::is_enum_v<E>
struct JsonConverter<E> {
    using Raw = std::underlying_type_t<E>;
    static void Write(E value, JsonValue& out, WriteContext& context) {
        JsonConverter<Raw>::Write(static_cast<Raw>(value), out, context);
    }
    static void WriteTo(E value, JsonWriter& out, WriteContext& context) {
        JsonConverter<Raw>::WriteTo(static_cast<Raw>(value), out, context);
    }
    // A number that fits the underlying type is accepted even when no enumerator has it: with a
    // uint8_t base, 200 reads and 300 fails. Code that switches on the result has to allow for
    // unnamed values.
    static bool Read(const JsonValue& in, E& value, ReadContext& context) {
        Raw raw{};
        if (!JsonConverter<Raw>::Read(in, raw, context)) {
            return false;
        }
        value = static_cast<E>(raw);
        return true;
    }
    // The default is numeric zero, whether or not an enumerator has that value and wherever it
    // stands in the declaration.
    static bool IsTypeDefault(E value) { return static_cast<Raw>(value) == 0; }
};

// Texts are never left out: an empty text is written as "".
template <>
struct JsonConverter<std::string> {
    static void Write(const std::string& value, JsonValue& out, WriteContext&) {
        out = JsonValue::String(value);
    }
    static void WriteTo(const std::string& value, JsonWriter& out, WriteContext&) {
        out.String(value);
    }
    static bool Read(const JsonValue& in, std::string& value, ReadContext& context) {
        // Nothing is turned into text here: the number 5 is a type mismatch, not "5".
        if (!in.IsString()) {
            return context.TypeMismatch("string", in);
        }
        value = in.AsString();
        return true;
    }
    static bool IsTypeDefault(const std::string&) { return false; }
};

// Lists are written even when empty; a list read from JSON replaces the current one, each
// item starting from its type's constructed value.
template <typename E, typename A>
struct JsonConverter<std::vector<E, A>> {
    using List = std::vector<E, A>;
    static void Write(const List& value, JsonValue& out, WriteContext& context) {
        JsonValue::Array items;
        items.reserve(value.size());
        for (const auto& item : value) {
            JsonValue json;
            // Iterating a std::vector<bool> may yield a proxy instead of a bool; the cast makes
            // sure WriteValue sees the element type.
            WriteValue(static_cast<const E&>(item), json, context);
            items.push_back(std::move(json));
        }
        out = JsonValue::MakeArray(std::move(items));
    }
    static void WriteTo(const List& value, JsonWriter& out, WriteContext& context) {
        out.BeginArray();
        for (const auto& item : value) {
            WriteValueTo(static_cast<const E&>(item), out, context);
        }
        out.EndArray();
    }
    static bool Read(const JsonValue& in, List& value, ReadContext& context) {
        if (!in.IsArray()) {
            return context.TypeMismatch("array", in);
        }
        // Items gather in a separate list that replaces the current one only after the last has
        // been read, so a bad third item of five leaves the old list whole.
        List items;
        items.reserve(in.AsArray().size());
        for (std::size_t i = 0; i < in.AsArray().size(); ++i) {
            // Pushed before the item is read, so an error in the third item carries [2] in its
            // path. The guard pops the index on the early return as well.
            PathGuard guard(context, i);
            E item{};
            if (!ReadValue(in.AsArray()[i], item, context)) {
                return false;
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    }
    static bool IsTypeDefault(const List&) { return false; }
};

// An empty optional is null: left out, or written as null with defaults.
template <typename E>
struct JsonConverter<std::optional<E>> {
    static void Write(const std::optional<E>& value, JsonValue& out, WriteContext& context) {
        if (value) {
            WriteValue(*value, out, context);
        } else {
            out = JsonValue::Null();
        }
    }
    static void WriteTo(const std::optional<E>& value, JsonWriter& out, WriteContext& context) {
        if (value) {
            WriteValueTo(*value, out, context);
        } else {
            out.Null();
        }
    }
    static bool Read(const JsonValue& in, std::optional<E>& value, ReadContext& context) {
        if (value) {
            // A value already held is read in place, so whatever the element's own read leaves
            // alone keeps its current content.
            return ReadValue(in, *value, context);
        }
        // Read apart from the optional, so a failure leaves it empty instead of holding a
        // half-read value.
        E fresh{};
        if (!ReadValue(in, fresh, context)) {
            return false;
        }
        value = std::move(fresh);
        return true;
    }
    // Only absence is the default. An optional holding 0 is not, which keeps "set to zero"
    // distinct from "not set" in the persistence form.
    static bool IsTypeDefault(const std::optional<E>& value) { return !value.has_value(); }
};

// Maps with text, integer or enumeration keys, as a JSON object in the map's own order. A map
// read from JSON replaces the current one unless the read merges maps by key.
template <json_detail::MapLike M>
requires(std::is_same_v<typename M::key_type, std::string> ||
         std::is_integral_v<typename M::key_type> ||
         std::is_enum_v<typename M::key_type>) struct JsonConverter<M> {
    using Key = typename M::key_type;
    static void Write(const M& value, JsonValue& out, WriteContext& context) {
        JsonValue::Object members;
        for (const auto& [key, item] : value) {
            JsonValue json;
            WriteValue(item, json, context);
            members.push_back({json_detail::KeyText(key), std::move(json)});
        }
        out = JsonValue::MakeObject(std::move(members));
    }
    static void WriteTo(const M& value, JsonWriter& out, WriteContext& context) {
        out.BeginObject();
        for (const auto& [key, item] : value) {
            out.Key(json_detail::KeyText(key));
            WriteValueTo(item, out, context);
        }
        out.EndObject();
    }
    static bool Read(const JsonValue& in, M& value, ReadContext& context) {
        if (!in.IsObject()) {
            return context.TypeMismatch("object", in);
        }
        // When merging, target is the caller's map itself and fresh stays unused; otherwise
        // entries gather in fresh and replace the map at the end. With {a:1, b:2} held and {b:3}
        // read, merging gives {a:1, b:3} and replacing gives {b:3}.
        M fresh;
        M& target = context.Options().mergeMaps ? value : fresh;
        for (const JsonMember& member : in.AsObject()) {
            // Pushed before the key is parsed, so a bad key is named in its own error. The guard
            // keeps only a view of the name, which the JSON being read holds for the whole loop.
            PathGuard guard(context, PathGuard::Key{member.name});
            Key key{};
            if (!json_detail::ParseKey(member.name, key, context)) {
                return false;
            }
            if (context.Options().mergeMaps) {
                // try_emplace leaves an existing entry as it is, so the item is read over its
                // current value; a key not yet present starts from a value-initialized item.
                if (!ReadValue(member.value, target.try_emplace(key).first->second, context)) {
                    return false;
                }
                continue;
            }
            typename M::mapped_type item{};
            if (!ReadValue(member.value, item, context)) {
                return false;
            }
            // Assigning through the returned iterator lets the later of two equal keys win. With
            // integer keys, "1" and "01" both parse to 1, and try_emplace alone would keep the
            // first item.
            target.try_emplace(key).first->second = std::move(item);
        }
        if (!context.Options().mergeMaps) {
            value = std::move(fresh);
        }
        return true;
    }
    // An empty map is not a default, so the persistence form keeps it as an empty object, just as
    // it keeps an empty list.
    static bool IsTypeDefault(const M&) { return false; }
};

}  // namespace engine
