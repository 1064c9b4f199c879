/*
 * Writes and checks signed JSON web tokens. SignToken encodes header and payload and signs the
 * encoded text; VerifyToken checks that signature before it reads any claim. Neither looks at the
 * current time, so expiry is the caller's to judge.
 */
#include "server/backend/SessionToken.h"

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "server/backend/BackendCrypto.h"

namespace localserver::backend {
namespace {

constexpr std::string_view kHeader = R"({"alg":"HS256","typ":"JWT"})";

}  // namespace

std::string SignToken(const TokenClaims& claims, std::string_view key) {
    nlohmann::json payload = {{"tid", claims.tokenId},
                              {"uid", claims.userId},
                              {"usn", claims.username},
                              {"exp", claims.expiresAt},
                              {"iat", claims.issuedAt}};
    if (!claims.vars.empty()) {
        payload["vrs"] = claims.vars;
    }
    // The signature covers the encoded text and not the JSON, so a check never has to reproduce
    // the same member order or spacing.
    const std::string signedPart = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(payload.dump());
    return signedPart + "." + Base64UrlEncode(HmacSha256(key, signedPart));
}

std::optional<TokenClaims> VerifyToken(std::string_view token, std::string_view key) {
    const auto first = token.find('.');
    // A missing first dot is carried on as npos, so the one test below covers both dots. For
    // "a.b.c" first is 1 and second is 3.
    const auto second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto signedPart = token.substr(0, second);
    const auto signature = Base64UrlDecode(token.substr(second + 1));
    // This comes before any JSON is parsed, so only text signed with the key reaches the parser.
    if (!signature || !SecretsEqual(*signature, HmacSha256(key, signedPart))) {
        return std::nullopt;
    }
    const auto header = Base64UrlDecode(token.substr(0, first));
    const auto payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!header || !payload) {
        return std::nullopt;
    }
    try {
        if (engine::ParseBoundedJsonOrThrow(*header).value("alg", "") != "HS256") {
            return std::nullopt;
        }
        const auto json = engine::ParseBoundedJsonOrThrow(*payload);
        TokenClaims claims;
        // The ids and the expiry are required: at() throws when one is absent, and the catch below
        // turns that into null. The user name and issue time fall back to defaults instead.
        claims.tokenId = json.at("tid").get<std::string>();
        claims.userId = json.at("uid").get<std::string>();
        claims.username = json.value("usn", "");
        claims.expiresAt = json.at("exp").get<std::int64_t>();
        claims.issuedAt = json.value("iat", std::int64_t{0});
        if (json.contains("vrs")) {
            claims.vars = json["vrs"].get<std::map<std::string, std::string>>();
        }
        return claims;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace localserver::backend
