#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StorageResult.h"

namespace engine {

// Files only their owner may read (mode 0600), replaced whole: the bytes go to a
// temporary file beside the target, are synced, and the temporary is renamed over it.
namespace private_file {

StorageResult WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

enum class ReadStatus { Ok, Missing, Failed };
struct ReadResult {
    ReadStatus status;
    std::string bytes;
    std::string error;
};
ReadResult Read(const std::filesystem::path& file);

}  // namespace private_file
}  // namespace engine
