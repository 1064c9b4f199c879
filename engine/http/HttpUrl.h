#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An absolute http or https URL taken apart for sending.
struct HttpUrl {
    bool secure = false;
    std::string host;    // without brackets for an IPv6 literal
    int port = 0;        // the scheme's default when the URL gives none
    std::string target;  // path and query as sent on the request line

    // Null (with the reason in `error`) for anything but "http(s)://host[:port][/path][?q]".
    static std::optional<HttpUrl> Parse(std::string_view url, std::string& error);

    // "scheme://host:port", the form the transport connects to.
    std::string Origin() const;
};

// localhost, 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);

// Percent-escapes everything but unreserved characters (letters, digits, "-._~").
std::string EscapeQueryComponent(std::string_view text);

// The target with the pairs escaped and appended to its query.
std::string AppendQuery(std::string target,
                        const std::vector<std::pair<std::string, std::string>>& query);

}  // namespace engine
