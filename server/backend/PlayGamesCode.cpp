/*
 * Checks a dotted sign-in code against a shared secret and returns the player id inside it, or
 * null when it does not fit.
 */
#include "server/backend/PlayGamesCode.h"

#include <algorithm>

#include "engine/storage/HexText.h"
#include "server/backend/BackendCrypto.h"

namespace localserver::backend {
namespace {

constexpr std::string_view kPrefix = "pgs.";

// Accepts 1 to 64 letters, digits, hyphens or underscores. A dot never passes, so it cannot blur
// the borders between fields.
bool PlainName(std::string_view text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

}  // namespace

std::optional<std::string> VerifyPlayGamesCode(std::string_view code, std::string_view secret) {
    // An empty secret must stop here, since anyone could compute a hash under an empty key.
    if (secret.empty() || code.substr(0, kPrefix.size()) != kPrefix) {
        return std::nullopt;
    }
    const auto macAt = code.rfind('.');
    const auto nonceAt = code.rfind('.', macAt - 1);
    if (nonceAt < kPrefix.size()) {
        return std::nullopt;
    }
    const auto player = code.substr(kPrefix.size(), nonceAt - kPrefix.size());
    const auto nonce = code.substr(nonceAt + 1, macAt - nonceAt - 1);
    if (!PlainName(player) || !PlainName(nonce)) {
        return std::nullopt;
    }
    // The hash covers the text up to, but not including, the last dot.
    const auto expected = engine::ToHex(HmacSha256(secret, code.substr(0, macAt)));
    if (!SecretsEqual(code.substr(macAt + 1), expected)) {
        return std::nullopt;
    }
    return std::string(player);
}

}  // namespace localserver::backend
