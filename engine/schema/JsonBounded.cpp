/*
 * Parses text with ParseJson and converts the tree for nlohmann::json users, who get a failure
 * either as a discarded value or as an exception.
 */
#include "engine/schema/JsonInterop.h"

#include <stdexcept>

namespace engine {

nlohmann::json ParseBoundedJson(std::string_view text, std::string* error) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.Ok()) {
        if (error != nullptr) {
            *error = std::move(parsed.error);
        }
        // Discarded is distinct from JSON null, so is_discarded() tells a failure from a parsed
        // null.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return ToNlohmann(parsed.value);
}

nlohmann::json ParseBoundedJsonOrThrow(std::string_view text) {
    std::string error;
    nlohmann::json json = ParseBoundedJson(text, &error);
    if (json.is_discarded()) {
        throw std::invalid_argument(error);
    }
    return json;
}

}  // namespace engine
