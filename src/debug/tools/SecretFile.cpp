/*
 * Loads a short secret from a file, with failures logged by path only. An empty or blank file is
 * not a failure: it gives an empty text, which callers must check for.
 */
#include "debug/tools/SecretFile.h"

#if ASHCAMP_DEBUG_TOOLS

#include <fstream>

#include "engine/core/Log.h"

namespace game {
namespace {

// A key file is a line of text; anything longer is not one.
constexpr std::size_t kMaxSecretFileBytes = 4096;

}  // namespace

std::optional<std::string> ReadSecretFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error("[Tools] cannot read " + file.string());
        return std::nullopt;
    }
    // Asks for one byte over the limit, so 4097 bytes read proves the file too long without
    // loading it whole. Trailing white space counts towards the limit.
    std::string text(kMaxSecretFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxSecretFileBytes) {
        engine::log::Error("[Tools] " + file.string() + " is too long to hold a key");
        return std::nullopt;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '\t')) {
        text.pop_back();
    }
    return text;
}

}  // namespace game

#endif
