/*
 * Names, reads, writes and clears out the saved configuration documents in one folder. Exists,
 * Read and Write pass their file name through PathOf, which refuses anything that could lead out
 * of the folder. RemoveUnused walks the folder itself and recognises its documents by the prefix
 * that FileName puts in front. Problems are logged rather than returned in detail, so callers see
 * just false, an empty optional or nothing.
 */
#include "platform/sdk/GameConfigFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFile.h"

namespace game {

namespace {

// Shared by FileName and RemoveUnused: the cleanup finds old documents by this prefix and leaves
// other files in the folder alone.
constexpr std::string_view kPrefix = "GameConfig_";

}  // namespace

// Game id "abc" and version "1.4.0" give "GameConfig_abc_1.4.0".
std::string GameConfigFiles::FileName(const std::string& gameId, const std::string& version) {
    return std::string(kPrefix) + gameId + "_" + version;
}

std::optional<std::filesystem::path> GameConfigFiles::PathOf(const std::string& name) const {
    // The name carries deployment and platform values; it must stay a plain file name.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        engine::log::Error("[Vantrel] GameConfig problem: not a plain file name: " + name);
        return std::nullopt;
    }
    return folder_ / name;
}

bool GameConfigFiles::Exists(const std::string& name) const {
    const auto path = PathOf(name);
    std::error_code error;
    // A refused name gives false before the disk is touched, and the error code overload turns a
    // file system failure into false instead of an exception.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> GameConfigFiles::Read(const std::string& name) const {
    const auto path = PathOf(name);
    if (!path) {
        return std::nullopt;
    }
    auto read = engine::private_file::Read(*path);
    if (read.status != engine::private_file::ReadStatus::Ok) {
        // A failed read without an error text is reported as a missing file.
        engine::log::Error("LoadLocalGameConfig exception: " +
                           (read.error.empty() ? std::string("file missing") : read.error));
        return std::nullopt;
    }
    return std::move(read.bytes);
}

void GameConfigFiles::Write(const std::string& name, const std::string& text) const {
    const auto path = PathOf(name);
    if (!path) {
        return;
    }
    std::error_code error;
    // The folder may not exist before the first save. The error is not examined here; what gets
    // logged is the result of the write that follows.
    std::filesystem::create_directories(folder_, error);
    const engine::StorageResult written = engine::private_file::WriteAtomically(*path, text);
    if (!written) {
        engine::log::Error("Save exception: " + written.Error());
    }
}

void GameConfigFiles::RemoveUnused(const std::string& version) const {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.starts_with(kPrefix) && name.find(version) == std::string::npos) {
            std::filesystem::remove(entries->path(), error);
        }
    }
    // A missing folder just means there is nothing to clean up, so it is not logged.
    if (error && error != std::errc::no_such_file_or_directory) {
        engine::log::Error("[Vantrel] GameConfig problem: " + error.message());
    }
}

}  // namespace game
