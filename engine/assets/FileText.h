#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A file's bytes, read at its size in one call; nothing when it does not open or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same into `buffer`, read at its start: the buffer keeps the size of the largest file read
// into it, so a reader of many files neither allocates nor clears storage for a file no larger
// than one before. Nothing when it does not open or read (the buffer is then unspecified).
// The path is taken as text: such a reader builds no path object (and its parts) per file.
std::optional<std::string_view> ReadWholeFileInto(const char* path, std::string& buffer);

}  // namespace engine
