#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/storage/CachedStoredSettings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteStoredSettingsOptions {
    // How long a write waits for another connection that holds the database.
    std::chrono::milliseconds busyTimeout{2000};
};

// Stored settings kept in one SQLite database file. Each batch is one transaction, so a
// crash leaves every key with its old or its new value, and a commit is durable against power
// loss when it returns (one sync of the write-ahead log). Background writes run on a worker.
class SqliteStoredSettings final : public CachedStoredSettings {
public:
    struct OpenResult {
        std::unique_ptr<SqliteStoredSettings> settings;  // null when opening failed
        StorageResult status;
    };

    // Opens or creates the database; the folder must exist.
    static OpenResult Open(const std::filesystem::path& file,
                           SqliteStoredSettingsOptions options = {});

    ~SqliteStoredSettings() override;
    SqliteStoredSettings(const SqliteStoredSettings&) = delete;
    SqliteStoredSettings& operator=(const SqliteStoredSettings&) = delete;

    const std::filesystem::path& File() const { return file_; }

protected:
    StorageResult Commit(const WriteBatch& batch) override;
    StorageResult MakeDurable() override;
    bool CommitsInBackground() const override { return true; }

private:
    struct Statements;
    SqliteStoredSettings(sqlite3* db, std::filesystem::path file, bool writeAheadLog,
                         std::unique_ptr<Statements> statements, ValueMap values);

    StorageResult RunOp(const WriteBatch::Op& op);
    StorageResult Fail(std::string_view what) const;
    // Called by SQLite after each commit with the log's size in pages.
    static int CheckpointWhenLarge(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_;
    std::filesystem::path file_;
    bool writeAheadLog_;
    std::unique_ptr<Statements> statements_;
    std::atomic<bool> checkpointQueued_{false};
};

}  // namespace engine
