#pragma once

#include <string>
#include <string_view>

namespace game::gamekit {

// Removes what looks like a credential (signed tokens, authorization values, sign-in codes)
// from a text before it is kept in an error or written to a log.
std::string ScrubSecrets(std::string_view text);

}  // namespace game::gamekit
