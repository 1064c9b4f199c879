/*
 * Turns transport errors into the short texts used in failure messages, and looks up response
 * headers by name.
 */
#include "engine/http/HttpResponse.h"

namespace engine {

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::InvalidRequest:
            return "invalid request";
        case HttpError::NotAllowed:
            return "not allowed";
        case HttpError::Unreachable:
            return "unreachable";
        case HttpError::TimedOut:
            return "timed out";
        case HttpError::Failed:
            return "failed";
    }
    return "unknown";
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // For a repeated name this gives just one of its values. A header present with an empty value
    // yields an empty string, not nullopt.
    const auto it = headers.find(name);
    return it == headers.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace engine
