/*
 * Opens the settings database and, when that fails, decides whether a fresh start is justified. A
 * folder or file without write permission is reported first; then a file whose content SQLite does
 * not reject gives back the first error. Only what remains is renamed away, after which opening is
 * tried once more.
 */
#include "engine/storage/SettingsFileRecovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AsideName.h"

namespace engine {
namespace {

bool Writable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// The folder matters as well as the file, because SQLite creates its journal files beside the
// database. For a file that does not exist yet, only the folder is tested.
bool ReadOnly(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::current_path(error);
    return !Writable(folder) || (std::filesystem::is_regular_file(file, error) && !Writable(file));
}

// True only when SQLite itself says the file's content is not a database.
bool NotADatabase(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    sqlite3* db = nullptr;
    // Opened read-only, so the probe does not create a database where there is none.
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc == SQLITE_OK) {
        // Opening alone need not read the file's content; the query forces SQLite to look at it.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    // The low byte of an extended code is the primary one: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The file and its journal files move together, so the fresh database starts clean.
bool KeepAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        log::Error("[Storage] " + file.string() + " could not be kept aside as " + aside.string() +
                   ": " + error.message());
        return false;
    }
    // SQLite finds these files by the database name plus the suffix, so each keeps its suffix
    // behind the new name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::rename(companion, aside.string() + suffix, error);
        }
    }
    return true;
}

}  // namespace

SqliteStoredSettings::OpenResult OpenOrRecoverSettings(const std::filesystem::path& file,
                                                       SqliteStoredSettingsOptions options) {
    auto opened = SqliteStoredSettings::Open(file, options);
    if (opened.settings) {
        return opened;
    }
    if (ReadOnly(file)) {
        const std::string text = "[Storage] The save folder of " + file.string() +
                                 " is read-only: the settings cannot be stored there";
        log::Error(text);
        return {nullptr, StorageResult::Failure(text)};
    }
    if (!NotADatabase(file)) {
        return opened;
    }
    const std::filesystem::path aside = AsideName(file, "unreadable");
    // Without the rename the old file is still in place, so the first error is returned and
    // nothing is started over it.
    if (!KeepAside(file, aside)) {
        return opened;
    }
    log::Error("[Storage] " + file.string() + " was not a settings database; it is kept as " +
               aside.string() + " and a fresh one is started");
    return SqliteStoredSettings::Open(file, options);
}

}  // namespace engine
