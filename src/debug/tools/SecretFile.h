#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {

// A key or password a developer keeps in a file of their own: its text without trailing white
// space; none (logged without the text) for a file that cannot be read or is over 4 KB.
std::optional<std::string> ReadSecretFile(const std::filesystem::path& file);

}  // namespace game

#endif
