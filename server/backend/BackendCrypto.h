#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver::backend {

// The few primitives the backend signs and names things with (libsodium underneath).
std::string Base64UrlEncode(std::string_view bytes);
// Accepts the unpadded URL-safe form only.
std::optional<std::string> Base64UrlDecode(std::string_view text);
// Standard alphabet, padding optional (as in an HTTP Basic header).
std::optional<std::string> Base64Decode(std::string_view text);

std::string HmacSha256(std::string_view key, std::string_view message);
// Compares without leaking where the texts differ.
bool SecretsEqual(std::string_view a, std::string_view b);

std::string RandomBytes(std::size_t count);
// A random UUID (version 4) in its usual text form.
std::string RandomUuid();
// `count` random letters a-z and A-Z.
std::string RandomLetters(std::size_t count);
// 32 hex digits naming a stored value's content.
std::string ContentVersion(std::string_view value);

}  // namespace localserver::backend
