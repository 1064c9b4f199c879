/*
 * Takes a URL apart for sending and escapes what goes on the request line. Parse works from left
 * to right through scheme, authority, host and port, then target, and the first problem ends it
 * with a reason. Escaping is finished here, in Parse for the URL's own text and in AppendQuery for
 * added pairs, because the HTTP client is set not to escape. Origin puts the parts together again
 * as the key under which connections are shared.
 */
#include "engine/http/HttpUrl.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace engine {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The byte is unsigned so that the shift yields an index from 0 to 15: 0xE9 gives 14 and 9,
// written "%E9".
void AppendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHostNameChar(char c) {
    return IsAsciiAlnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool ParsePort(std::string_view text, int& port) {
    // Five digits at most keep std::stoi within int; "99999" still converts and then fails the
    // range check. Leading zeros are accepted, so "00080" is 80.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    port = std::stoi(std::string(text));
    return port >= 1 && port <= 65535;
}

// Spaces, controls and non-ASCII bytes are escaped so the request line stays one line.
std::string EscapeTarget(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // '%' passes unchanged so that existing escapes are not escaped twice: "/a b%20c" becomes
        // "/a%20b%20c".
        if (c <= 0x20 || c >= 0x7F) {
            AppendEscaped(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url, std::string& error) {
    const auto fail = [&](std::string reason) -> std::optional<HttpUrl> {
        error = std::move(reason);
        return std::nullopt;
    };
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) {
        return fail("the URL has no scheme");
    }
    HttpUrl parsed;
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") {
        return fail("unsupported scheme \"" + scheme + "\"");
    }
    parsed.secure = scheme == "https";
    // Stands unless ParsePort overwrites it below.
    parsed.port = parsed.secure ? 443 : 80;

    std::string_view rest = url.substr(schemeEnd + 3);
    // Without a path, query or fragment find_first_of gives npos, and min makes the whole rest the
    // authority.
    const auto authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    rest.remove_prefix(authorityEnd);
    // Only the authority is searched, so an '@' in the path or query is accepted.
    if (authority.find('@') != std::string_view::npos) {
        return fail("user names in URLs are not supported");
    }

    std::string_view portText;
    // An IPv6 address contains colons itself, so the port is looked for only after the bracket:
    // "[::1]:8080" gives host "::1" and port text "8080".
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            return fail("unterminated IPv6 address");
        }
        parsed.host = std::string(authority.substr(1, close - 1));
        in6_addr address{};
        if (inet_pton(AF_INET6, parsed.host.c_str(), &address) != 1) {
            return fail("invalid IPv6 address");
        }
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                return fail("invalid text after the IPv6 address");
            }
            portText = after.substr(1);
            if (portText.empty()) {
                return fail("empty port");
            }
        }
    } else {
        // Splits at the first colon; a second one lands in the port text and fails there as a
        // non-digit.
        const auto colon = authority.find(':');
        parsed.host = Lower(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) {
                return fail("empty port");
            }
        }
        if (parsed.host.empty() ||
            !std::all_of(parsed.host.begin(), parsed.host.end(), IsHostNameChar)) {
            return fail("invalid host");
        }
    }
    // Empty text here means no port was given, since "host:" was refused above.
    if (!portText.empty() && !ParsePort(portText, parsed.port)) {
        return fail("invalid port");
    }

    // The fragment is dropped and never sent.
    rest = rest.substr(0, rest.find('#'));
    parsed.target = EscapeTarget(rest);
    // An empty target becomes "/" and "?q=1" becomes "/?q=1"; AppendQuery relies on the target not
    // being empty.
    if (parsed.target.empty() || parsed.target.front() != '/') {
        parsed.target.insert(0, "/");
    }
    return parsed;
}

std::string HttpUrl::Origin() const {
    const bool literal6 = host.find(':') != std::string::npos;
    return std::string(secure ? "https" : "http") + "://" + (literal6 ? "[" + host + "]" : host) +
           ":" + std::to_string(port);
}

bool IsLoopbackHost(std::string_view host) {
    if (Lower(host) == "localhost") {
        return true;
    }
    const std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string EscapeQueryComponent(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            // Separators are escaped too, so "a&b" becomes "a%26b" and cannot split into two
            // pairs.
            AppendEscaped(out, c);
        }
    }
    return out;
}

std::string AppendQuery(std::string target,
                        const std::vector<std::pair<std::string, std::string>>& query) {
    for (const auto& [name, value] : query) {
        // Looked at again for each pair, as the target grows: "/p" with a=1 and b=2 becomes
        // "/p?a=1&b=2", while "/p?" gets no second '?'.
        const char last = target.back();
        target +=
            target.find('?') == std::string::npos ? "?" : (last == '?' || last == '&' ? "" : "&");
        target += EscapeQueryComponent(name) + "=" + EscapeQueryComponent(value);
    }
    return target;
}

}  // namespace engine
