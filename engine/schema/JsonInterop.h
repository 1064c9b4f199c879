#pragma once

// Bridges the record layer and nlohmann::json, for code that nests records inside JSON it
// builds or reads with that library. The only schema header that includes it.

#include <nlohmann/json.hpp>

#include "engine/schema/Record.h"

namespace engine {

nlohmann::json ToNlohmann(const JsonValue& value);
JsonValue FromNlohmann(const nlohmann::json& value);

template <typename T>
nlohmann::json ToNlohmannJson(const T& value, WriteMode mode = WriteMode::Persistence) {
    return ToNlohmann(ToJsonValue(value, mode));
}

template <typename T>
ReadResult FromNlohmannJson(const nlohmann::json& json, T& value, ReadOptions options = {}) {
    return FromJsonValue(FromNlohmann(json), value, options);
}

}  // namespace engine
