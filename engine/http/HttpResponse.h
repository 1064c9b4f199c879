#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/http/HttpHeaders.h"

namespace engine {

// Why no HTTP answer arrived.
enum class HttpError {
    None,            // an answer arrived; see the status
    InvalidRequest,  // malformed URL, header or time-out; nothing was sent
    NotAllowed,      // plain http to a host that is not loopback, or https unavailable
    Unreachable,     // no connection could be made
    TimedOut,        // the time-out passed before the answer was complete
    Failed,          // the connection broke or the secure handshake failed
};

const char* ToString(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  // empty when an answer arrived
    int status = 0;         // 0 without an answer
    HttpHeaders headers;
    std::string body;

    static HttpResponse TransportFailure(HttpError error, std::string text) {
        HttpResponse response;
        response.error = error;
        response.errorText = std::move(text);
        return response;
    }

    bool Answered() const { return error == HttpError::None; }
    // An answer with a 2xx status.
    bool Succeeded() const { return Answered() && status >= 200 && status < 300; }
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
