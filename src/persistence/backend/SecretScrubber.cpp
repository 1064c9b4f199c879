#include "persistence/backend/SecretScrubber.h"

#include <regex>

namespace game::gamekit {

std::string ScrubSecrets(std::string_view text) {
    static const std::regex signedToken(R"(eyJ[A-Za-z0-9_-]*\.[A-Za-z0-9_-]*\.?[A-Za-z0-9_-]*)");
    static const std::regex authorization(R"((Bearer|Basic)\s+[A-Za-z0-9._~+/=-]+)");
    static const std::regex signInCode(R"(pgs\.[A-Za-z0-9._-]+)");
    std::string scrubbed = std::regex_replace(std::string(text), signedToken, "[token removed]");
    scrubbed = std::regex_replace(scrubbed, authorization, "$1 [removed]");
    return std::regex_replace(scrubbed, signInCode, "[code removed]");
}

}  // namespace game::gamekit
