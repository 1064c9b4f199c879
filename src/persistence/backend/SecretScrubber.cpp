#include "persistence/backend/SecretScrubber.h"

#include <cstddef>
#include <functional>

namespace game::gamekit {

namespace {

constexpr std::size_t kNoMatch = std::string_view::npos;

bool IsLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
bool IsBase64Url(char c) {
    return IsLetterOrDigit(c) || c == '_' || c == '-';
}
bool IsCredentialChar(char c) {
    return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' ||
           c == '=' || c == '-';
}
bool IsCodeChar(char c) {
    return IsLetterOrDigit(c) || c == '.' || c == '_' || c == '-';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t SkipWhile(std::string_view text, std::size_t at, bool (*accepts)(char)) {
    while (at < text.size() && accepts(text[at])) {
        ++at;
    }
    return at;
}

// Where a match starting at `at` ends, or kNoMatch. `resumeAt` is where the scan goes on
// after a miss, so that no character is looked at more than a fixed number of times.
struct Matcher {
    std::function<std::size_t(std::string_view text, std::size_t at, std::size_t& resumeAt)> match;
    // The replacement of text[at, end).
    std::function<std::string(std::string_view text, std::size_t at)> replacement;
};

std::string ReplaceAll(std::string_view text, const Matcher& matcher) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t resumeAt = at + 1;
        const std::size_t end = matcher.match(text, at, resumeAt);
        if (end == kNoMatch) {
            out.append(text.substr(at, resumeAt - at));
            at = resumeAt;
            continue;
        }
        out += matcher.replacement(text, at);
        at = end;
    }
    return out;
}

// A signed token: "eyJ", base64url, a dot, base64url, an optional dot and base64url.
std::size_t SignedToken(std::string_view text, std::size_t at, std::size_t& resumeAt) {
    if (text.substr(at, 3) != "eyJ") {
        return kNoMatch;
    }
    const std::size_t header = SkipWhile(text, at + 3, IsBase64Url);
    if (header >= text.size() || text[header] != '.') {
        // Every start inside this run ends at the same place: no match in it either.
        resumeAt = header;
        return kNoMatch;
    }
    std::size_t end = SkipWhile(text, header + 1, IsBase64Url);
    if (end < text.size() && text[end] == '.') {
        end = SkipWhile(text, end + 1, IsBase64Url);
    }
    return end;
}

// "Bearer" or "Basic", white space, then the credential.
std::size_t Authorization(std::string_view text, std::size_t at, std::size_t&) {
    for (const std::string_view scheme : {std::string_view("Bearer"), std::string_view("Basic")}) {
        if (text.substr(at, scheme.size()) != scheme) {
            continue;
        }
        const std::size_t value = SkipWhile(text, at + scheme.size(), IsSpace);
        const std::size_t end = SkipWhile(text, value, IsCredentialChar);
        if (value > at + scheme.size() && end > value) {
            return end;
        }
    }
    return kNoMatch;
}

// A sign-in code: "pgs." and at least one code character.
std::size_t SignInCode(std::string_view text, std::size_t at, std::size_t&) {
    if (text.substr(at, 4) != "pgs.") {
        return kNoMatch;
    }
    const std::size_t end = SkipWhile(text, at + 4, IsCodeChar);
    return end > at + 4 ? end : kNoMatch;
}

}  // namespace

std::string ScrubSecrets(std::string_view text) {
    // Each pass is one scan of the text, whatever its length.
    const Matcher tokens{
        SignedToken, [](std::string_view, std::size_t) { return std::string("[token removed]"); }};
    const Matcher authorizations{Authorization, [](std::string_view text, std::size_t at) {
                                     return std::string(text[at + 1] == 'e' ? "Bearer" : "Basic") +
                                            " [removed]";
                                 }};
    const Matcher codes{
        SignInCode, [](std::string_view, std::size_t) { return std::string("[code removed]"); }};
    return ReplaceAll(ReplaceAll(ReplaceAll(text, tokens), authorizations), codes);
}

}  // namespace game::gamekit
