/*
 * Bounds request bodies in two places: the library's payload limit, and a handler that judges the
 * headers before routing. Refusals get a JSON error and close the connection.
 */
#include "server/RequestLimits.h"

#include <httplib.h>

#include <cstdlib>
#include <string>

#include "server/JsonAnswer.h"

namespace localserver {

void LimitRequestBodies(httplib::Server& server, std::size_t maxBytes) {
    server.set_payload_max_length(maxBytes);
    server.set_pre_routing_handler([maxBytes](const httplib::Request& request,
                                              httplib::Response& response) {
        // The unread body must not be taken for the next request on the connection.
        const auto refuse = [&response](int status, const std::string& error) {
            Answer(response, status, {{"error", error}});
            response.set_header("Connection", "close");
            return httplib::Server::HandlerResponse::Handled;
        };
        // A chunked body announces no total size, so it cannot be checked up front.
        if (request.has_header("Transfer-Encoding")) {
            return refuse(411, "a request body needs a Content-Length");
        }
        const std::string length = request.get_header_value("Content-Length");
        if (length.empty()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        char* end = nullptr;
        const unsigned long long declared = std::strtoull(length.c_str(), &end, 10);
        // Text without digits or with a tail such as "12abc" is refused too. Digits too large for
        // the type make strtoull return its maximum, which is over a smaller limit. A length equal
        // to maxBytes passes.
        if (end == length.c_str() || *end != '\0' || declared > maxBytes) {
            return refuse(413, "the request body is over " + std::to_string(maxBytes) + " bytes");
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

}  // namespace localserver
