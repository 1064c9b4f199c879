#pragma once

// Reading and writing whole values in the JSON record layer (the persistence form).

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/schema/Schema.h"

namespace engine {

struct ReadResult {
    std::string error;                 // empty on success; names the member path
    std::vector<std::string> skipped;  // lenient reads: each member left out, with why

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

template <typename T>
JsonValue ToJsonValue(const T& value, WriteMode mode = WriteMode::Persistence) {
    WriteContext context(mode);
    JsonValue out;
    WriteValue(value, out, context);
    return out;
}

// One line, members in declaration order, written straight into one buffer reserved at the
// size this type's last text had.
template <typename T>
std::string ToJson(const T& value, WriteMode mode = WriteMode::Persistence) {
    static thread_local std::size_t lastSize = 64;
    JsonWriter writer(lastSize + lastSize / 8);
    WriteContext context(mode);
    WriteValueTo(value, writer, context);
    std::string out = std::move(writer).Take();
    lastSize = out.size();
    return out;
}

// Reads over the current value: members the JSON lacks keep their values. On failure the
// value is unchanged: it is read into a copy, or, for a type that cannot be copied, the text is
// checked first (then only a failing after-read hook can still stop the read part-way).
template <typename T>
ReadResult ReadWithContext(const JsonValue& json, T& value, ReadContext& context) {
    ReadResult result;
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
        T copy = value;
        if (ReadValue(json, copy, context)) {
            value = std::move(copy);
        }
    } else {
        static_assert(Described<T>, "a value that cannot be copied must have a schema");
        // Lenient reads already leave each bad member as it was.
        bool valid = true;
        if (!context.Lenient()) {
            valid = json.IsNull() || SchemaOf<T>().Validate(json, context);
        }
        if (valid) {
            ReadValue(json, value, context);
        }
    }
    result.error = context.Error();
    result.skipped = context.Warnings();
    return result;
}

template <typename T>
ReadResult FromJsonValue(const JsonValue& json, T& value, ReadOptions options = {}) {
    ReadContext context(options);
    return ReadWithContext(json, value, context);
}

template <typename T>
ReadResult FromJson(std::string_view text, T& value, ReadOptions options = {}) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.Ok()) {
        return {parsed.error, {}};
    }
    return FromJsonValue(parsed.value, value, options);
}

template <typename T>
ReadResult FromJson(std::string_view text, T& value, ReadMode mode) {
    return FromJson(text, value, ReadOptions{.mode = mode});
}

}  // namespace engine
