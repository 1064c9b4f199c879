#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file's bytes, read at its size in one call; nothing when it does not open or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same into `text`, reusing its storage, so a reader of many files allocates only when a
// file is larger than any before. False when it does not open or read (text is then unspecified).
// The path is taken as text: such a reader builds no path object (and its parts) per file.
bool ReadWholeFileInto(const char* path, std::string& text);

}  // namespace engine
