#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace localserver::backend {

// Reading request bodies, whose members may be snake_case or lowerCamelCase. Anything that
// does not fit throws ApiError 400.

// An empty body reads as {}.
nlohmann::json ParseObjectBody(std::string_view body);
// The member under its snake_case name or its lowerCamelCase form; null when absent or null.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view snakeName);
std::string StringMember(const nlohmann::json& object, std::string_view snakeName);
std::optional<std::int64_t> IntegerMember(const nlohmann::json& object, std::string_view snakeName);
// A text-to-text map member; null when absent.
std::optional<std::map<std::string, std::string>> StringMapMember(const nlohmann::json& object,
                                                                  std::string_view snakeName);

// "2024-05-01T10:00:00Z".
std::string Rfc3339(std::int64_t unixSeconds);

}  // namespace localserver::backend
