#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace localserver::backend {

// What a session or refresh token says. Both kinds carry the same claims.
struct TokenClaims {
    std::string tokenId;   // "tid", shared by a session token and its refresh token
    std::string userId;    // "uid"
    std::string username;  // "usn"
    std::map<std::string, std::string> vars;  // "vrs", left out when empty
    std::int64_t expiresAt = 0;               // "exp", Unix seconds
    std::int64_t issuedAt = 0;                // "iat"
};

// An HS256 JSON web token under `key`.
std::string SignToken(const TokenClaims& claims, std::string_view key);
// The claims of a token signed with `key`; null for anything else, expired or not.
std::optional<TokenClaims> VerifyToken(std::string_view token, std::string_view key);

}  // namespace localserver::backend
