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

// Whether the rename is made durable at once, or by the folder sync of a write that follows into
// the same folder before any caller is told the first one is stored.
enum class FolderSync { Now, ByNextWrite };

StorageResult WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                              FolderSync folderSync = FolderSync::Now);

enum class ReadStatus { Ok, Missing, Failed };
struct ReadResult {
    ReadStatus status;
    std::string bytes;
    std::string error;
};
ReadResult Read(const std::filesystem::path& file);

}  // namespace private_file
}  // namespace engine
