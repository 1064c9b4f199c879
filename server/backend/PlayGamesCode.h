#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace localserver::backend {

// Server auth codes of the Google Play Games stand-in: "pgs.<player id>.<nonce>.<mac>", the
// mac being the hex HMAC-SHA256 under the shared stand-in secret of everything before it.
// The player id the code vouches for; null for a code that does not verify (or no secret).
std::optional<std::string> VerifyPlayGamesCode(std::string_view code, std::string_view secret);

}  // namespace localserver::backend
