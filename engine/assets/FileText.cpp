#include "engine/assets/FileText.h"

#include <fstream>

namespace engine {

// A boot reads some nine hundred files: copying each through a string stream cost more than
// the read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return std::nullopt;
    }
    const std::streamoff size = file.tellg();
    if (size < 0 || !file.seekg(0)) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), size)) {
        return std::nullopt;
    }
    return text;
}

}  // namespace engine
