#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Storage that a reader of many files keeps from file to file. Unlike a string's, the room it
// grows by is not cleared first: every byte of it is read over before it is looked at.
class ReadBuffer {
public:
    // Room for `size` bytes at the start; what the room held before is unspecified.
    char* Room(std::size_t size);

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
};

// A file's bytes, read at its size in one call; nothing when it does not open or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// The same into `buffer`, read at its start: the buffer keeps the size of the largest file read
// into it, so a reader of many files allocates storage only for a file larger than any before.
// Nothing when it does not open or read (the buffer is then unspecified). The path is taken as
// text: such a reader builds no path object (and its parts) per file.
std::optional<std::string_view> ReadWholeFileInto(const char* path, ReadBuffer& buffer);

}  // namespace engine
