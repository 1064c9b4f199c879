/*
 * Writes a record's document as a JSON file under the persistent data folder, apart from the
 * stored settings. WriteAtPath first has FolderInside settle the target, then creates the folder,
 * and WriteWhole puts the file in place by renaming a finished temporary one.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/time/Application.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The folder `path` names inside root, or empty when it would lie outside (an absolute path, a
// ".." past the root, or a link that leads out).
fs::path FolderInside(const fs::path& root, std::string_view path, std::error_code& error) {
    // Normalizing first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name() ||
        (!relative.empty() && *relative.begin() == "..")) {
        return {};
    }
    const fs::path base = fs::weakly_canonical(root, error);
    if (error) {
        return {};
    }
    // Resolves links in the part that exists and accepts a missing rest, so a folder still to be
    // created is allowed.
    const fs::path folder = fs::weakly_canonical(base / relative, error);
    if (error) {
        return {};
    }
    // Compared after links are resolved. The root itself gives "." and is accepted; a sibling
    // folder gives a leading ".." and is refused.
    const fs::path inside = folder.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..") {
        return {};
    }
    return folder;
}

bool WriteWhole(const fs::path& file, const std::string& text, std::error_code& error) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // Checked after the flush, so a failure on buffered text is noticed too. The enclosing
        // block closes the stream before the rename, which Windows needs.
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        // A separate code keeps the reason for the failed rename in error for the caller's log.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace

std::string SaveFileUtility::WriteAtPath(const SaveData& record, std::string_view path) const {
    const std::string& key = record.RecordType().Key();
    const std::string& root = engine::Application::PersistentDataPath();
    const std::string what = "Writing " + key + " at \"" + std::string(path) + "\"";
    if (root.empty()) {
        engine::log::Error(what + " refused: there is no persistent data folder");
        return {};
    }
    std::error_code error;
    const fs::path folder = FolderInside(root, path, error);
    if (folder.empty()) {
        engine::log::Error(what + " refused: the path must stay inside the persistent data folder" +
                           (error ? " (" + error.message() + ")" : std::string()));
        return {};
    }
    std::string document = record.RecordType().Write(record);
    fs::create_directories(folder, error);
    if (error || !WriteWhole(folder / (key + ".json"), document, error)) {
        engine::log::Error(what + " failed" +
                           (error ? ": " + error.message() : std::string(": cannot write")));
        return {};
    }
    return document;
}

}  // namespace game
