#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file's bytes, read at its size in one call; nothing when it does not open or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
