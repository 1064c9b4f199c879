#pragma once

// Bridges the record layer and nlohmann::json, for code that nests records inside JSON it
// builds or reads with that library. The only schema header that includes it.

#include <nlohmann/json.hpp>

#include "engine/schema/Record.h"

namespace engine {

nlohmann::json ToNlohmann(const JsonValue& value);
JsonValue FromNlohmann(const nlohmann::json& value);

// Outside input for code that works on nlohmann::json: read by the record layer's parser, so
// its size and depth limits hold. A failed parse gives a discarded value and, when asked, the
// reason.
nlohmann::json ParseBoundedJson(std::string_view text, std::string* error = nullptr);
// The same for callers that handle a bad text as an exception: std::invalid_argument.
nlohmann::json ParseBoundedJsonOrThrow(std::string_view text);

template <typename T>
nlohmann::json ToNlohmannJson(const T& value, WriteMode mode = WriteMode::Persistence) {
    return ToNlohmann(ToJsonValue(value, mode));
}

template <typename T>
ReadResult FromNlohmannJson(const nlohmann::json& json, T& value, ReadOptions options = {}) {
    return FromJsonValue(FromNlohmann(json), value, options);
}

}  // namespace engine
