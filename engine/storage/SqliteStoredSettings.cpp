/*
 * Loads all readable settings from one SQLite table when opened and later writes batches back
 * through statements prepared once. Open sets up the connection, the journal, the table and the
 * statements, reads the rows and hands everything to the constructor; a failure on the way closes
 * the connection and returns no settings. Commit runs a batch as one transaction, with RunOp for
 * each operation. In write-ahead mode SQLite then calls CheckpointWhenLarge, which queues the
 * copying of a large log as background work on the same connection, so the destructor stops that
 * work before it releases anything.
 */
#include "engine/storage/SqliteStoredSettings.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Floats are stored as their bit pattern: SQLite keeps no NaN and may fold -0.0.
enum class Kind : int { Text = 0, Integer = 1, Float = 2 };

// SQLite keeps only the latest error of a connection, so this has to run before another call on
// it, such as a rollback.
std::string ErrorText(sqlite3* db, std::string_view what) {
    return std::string(what) + ": " + sqlite3_errmsg(db) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long and reused often.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        return nullptr;
    }
    return statement;
}

// Bound without a copy: the text outlives the statement's step, which clears its bindings.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs a statement to completion and leaves it ready for the next use.
bool Step(sqlite3_stmt* statement) {
    // The result is kept aside because the cleanup must follow a failure too: a statement that was
    // not reset refuses new bindings.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The pointer is fetched before the size, the order SQLite advises, since a conversion could
    // otherwise move the data. A zero-length blob comes back as a null pointer, which becomes an
    // empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

// The value column has no declared type, so a row counts only if its kind and the type SQLite
// stored agree. Kind 1 beside a text value, for instance, gives no value, and Open skips the row.
std::optional<StoredValue> ReadValue(sqlite3_stmt* row) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == static_cast<int>(Kind::Text) && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        return std::optional<StoredValue>(std::in_place, ColumnText(row, 2));
    }
    if (kind == static_cast<int>(Kind::Integer) && type == SQLITE_INTEGER) {
        return std::optional<StoredValue>(std::in_place,
                                          static_cast<std::int64_t>(sqlite3_column_int64(row, 2)));
    }
    if (kind == static_cast<int>(Kind::Float) && type == SQLITE_INTEGER) {
        // Undoes the conversion in RunOp: 1.0f is stored as the integer 1065353216 (0x3F800000),
        // and the same 32 bits become 1.0f again.
        const auto bits = static_cast<std::uint32_t>(sqlite3_column_int64(row, 2));
        return std::optional<StoredValue>(std::in_place, std::bit_cast<float>(bits));
    }
    return std::nullopt;
}

// Every commit reaches the disk before it returns: with the write-ahead log that is one sync
// of the log. Checkpoints are left to the worker (see CheckpointWhenLarge) and to the close.
bool MakeCommitsDurable(sqlite3* db) {
    // The autocheckpoint setting and sqlite3_wal_hook share one hook slot in SQLite. This
    // therefore has to run before the constructor registers its hook; run later, it would remove
    // it.
    return Exec(db, "PRAGMA synchronous=FULL") && Exec(db, "PRAGMA wal_autocheckpoint=0");
}

// Room for a transaction's pages: a document of a few megabytes no longer fills the default
// cache, which writes pages to the log mid-transaction and then again at the commit. Pages are
// only taken as they are used.
bool HoldTransactionsInMemory(sqlite3* db) {
    // A negative size counts KiB instead of pages: -16384 allows 16 MiB.
    return Exec(db, "PRAGMA cache_size=-16384");
}

// Log pages after which a commit asks for a checkpoint, so the log stays a few megabytes.
constexpr int kCheckpointPages = 1000;

}  // namespace

// Kept for the connection's life: every commit would otherwise parse its statements again.
struct SqliteStoredSettings::Statements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        // Finalizing a null statement does nothing, so a set that was only partly prepared can be
        // destroyed too.
        for (sqlite3_stmt* statement : {upsert, remove, removeAll, begin, commit, rollback}) {
            sqlite3_finalize(statement);
        }
    }
    bool Ready() const { return upsert && remove && removeAll && begin && commit && rollback; }
};

SqliteStoredSettings::OpenResult SqliteStoredSettings::Open(const std::filesystem::path& file,
                                                            SqliteStoredSettingsOptions options) {
    sqlite3* db = nullptr;
    // NOMUTEX means that SQLite does not lock the connection itself, so two threads must never use
    // it at the same time.
    const int rc = sqlite3_open_v2(
        file.c_str(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
        nullptr);
    auto failed = [&](std::string_view what) {
        // db is null only if SQLite had no memory for the connection. Otherwise even a failed open
        // leaves a handle, which supplies the error text and must still be closed.
        std::string text = db ? ErrorText(db, what) : std::string(what) + ": out of memory";
        text = "[Storage] " + file.string() + ": " + text;
        log::Error(text);
        sqlite3_close_v2(db);
        return OpenResult{nullptr, StorageResult::Failure(text)};
    };
    if (rc != SQLITE_OK) {
        return failed("cannot open the database");
    }
    sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));

    // Reading the schema first tells a foreign or damaged file from a good one.
    if (!Exec(db, "SELECT count(*) FROM sqlite_schema")) {
        return failed("not a readable settings database");
    }
    sqlite3_stmt* mode = Prepare(db, "PRAGMA journal_mode=WAL");
    bool writeAheadLog = false;
    if (mode && sqlite3_step(mode) == SQLITE_ROW) {
        writeAheadLog = ColumnText(mode, 0) == "wal";
    }
    sqlite3_finalize(mode);
    if (!MakeCommitsDurable(db) || !HoldTransactionsInMemory(db) ||
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS settings("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID")) {
        return failed("cannot prepare the settings table");
    }

    auto statements = std::make_unique<Statements>();
    statements->upsert = Prepare(db, "INSERT OR REPLACE INTO settings VALUES(?1, ?2, ?3)");
    statements->remove = Prepare(db, "DELETE FROM settings WHERE key = ?1");
    statements->removeAll = Prepare(db, "DELETE FROM settings");
    // Takes the write lock at the start, so waiting for another connection happens here and not
    // halfway through a batch.
    statements->begin = Prepare(db, "BEGIN IMMEDIATE");
    statements->commit = Prepare(db, "COMMIT");
    statements->rollback = Prepare(db, "ROLLBACK");
    sqlite3_stmt* select = Prepare(db, "SELECT key, kind, value FROM settings");
    if (!statements->Ready() || !select) {
        sqlite3_finalize(select);
        // The prepared statements are still alive when this closes the connection;
        // sqlite3_close_v2 puts off the real close until they are finalized on return.
        return failed("cannot prepare the settings statements");
    }

    ValueMap values;
    int rowResult = SQLITE_ROW;
    while ((rowResult = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        // An unreadable row costs only its own setting: it is logged by key, left in the table and
        // missing from the loaded values.
        if (auto value = ReadValue(select)) {
            values.insert_or_assign(std::move(key), std::move(*value));
        } else {
            log::Error("[Storage] " + file.string() + ": skipped the unreadable setting \"" + key +
                       "\"");
        }
    }
    sqlite3_finalize(select);
    // The loop ends on an error as well as after the last row. Without this check a partly read
    // table would pass for the complete settings.
    if (rowResult != SQLITE_DONE) {
        return failed("cannot read the settings");
    }
    return OpenResult{std::unique_ptr<SqliteStoredSettings>(new SqliteStoredSettings(
                          db, file, writeAheadLog, std::move(statements), std::move(values))),
                      StorageResult::Success()};
}

SqliteStoredSettings::SqliteStoredSettings(sqlite3* db, std::filesystem::path file,
                                           bool writeAheadLog,
                                           std::unique_ptr<Statements> statements, ValueMap values)
    : CachedStoredSettings(std::move(values)),
      db_(db),
      file_(std::move(file)),
      writeAheadLog_(writeAheadLog),
      statements_(std::move(statements)) {
    // The hook keeps a pointer to this object, which therefore must not move while the connection
    // is open.
    if (writeAheadLog_) {
        sqlite3_wal_hook(db_, &SqliteStoredSettings::CheckpointWhenLarge, this);
    }
}

SqliteStoredSettings::~SqliteStoredSettings() {
    // Queued checkpoints use db_, so they have to end first. The statements go next, because open
    // ones would delay the close.
    StopBackgroundWrites();
    statements_.reset();
    sqlite3_close_v2(db_);  // the last connection's close checkpoints the log
}

int SqliteStoredSettings::CheckpointWhenLarge(void* self, sqlite3*, const char*, int pages) {
    auto& settings = *static_cast<SqliteStoredSettings*>(self);
    // Runs as part of the commit, so it only queues the copying. exchange returns the former flag:
    // the first commit that leaves 1000 pages or more queues a job, and later ones add none until
    // that job has started.
    if (pages >= kCheckpointPages && !settings.checkpointQueued_.exchange(true)) {
        settings.RunInBackground([&settings] {
            // Cleared before the copying, so a later large commit can ask again even if this
            // checkpoint achieves nothing.
            settings.checkpointQueued_ = false;
            // Passive: copies what no reader needs, never waits; a failure leaves the log.
            sqlite3_wal_checkpoint_v2(settings.db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
        });
    }
    // An error code here would make the commit report a failure although it has already taken
    // place.
    return SQLITE_OK;
}

StorageResult SqliteStoredSettings::Fail(std::string_view what) const {
    return StorageResult::Failure(ErrorText(db_, what));
}

StorageResult SqliteStoredSettings::RunOp(const WriteBatch::Op& op) {
    switch (op.kind) {
        case WriteBatch::OpKind::Set: {
            sqlite3_stmt* statement = statements_->upsert;
            BindText(statement, 1, op.key);
            if (const auto* text = std::get_if<std::string>(&op.value)) {
                // The kind is stored beside the value because integers and float bits are both
                // SQLite integers and could not be told apart on loading.
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Text));
                BindText(statement, 3, *text);
            } else if (const auto* number = std::get_if<std::int64_t>(&op.value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Integer));
                sqlite3_bind_int64(statement, 3, *number);
            } else {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_int64(statement, 3,
                                   std::bit_cast<std::uint32_t>(std::get<float>(op.value)));
            }
            return Step(statement) ? StorageResult::Success() : Fail("set failed");
        }
        case WriteBatch::OpKind::Delete:
            BindText(statements_->remove, 1, op.key);
            return Step(statements_->remove) ? StorageResult::Success() : Fail("delete failed");
        case WriteBatch::OpKind::DeleteAll:
            return Step(statements_->removeAll) ? StorageResult::Success()
                                                : Fail("delete all failed");
    }
    // Reached only for a kind outside the cases above; Commit rolls back as for any failed
    // operation.
    return StorageResult::Failure("unknown operation");
}

StorageResult SqliteStoredSettings::Commit(const WriteBatch& batch) {
    if (!Step(statements_->begin)) {
        return Fail("cannot start a transaction");
    }
    // Operations run in batch order, so a delete-all followed by a set leaves just that one key.
    for (const auto& op : batch.Ops()) {
        auto result = RunOp(op);
        if (!result) {
            // The result already holds its message, so the rollback cannot replace the reason. The
            // rollback's own outcome is ignored, as SQLite may have ended the transaction by
            // itself after a serious error.
            Step(statements_->rollback);
            return result;
        }
    }
    // A failed COMMIT can leave the transaction open. Without the rollback the next BEGIN would
    // fail, since SQLite does not nest transactions.
    if (!Step(statements_->commit)) {
        auto result = Fail("commit failed");
        Step(statements_->rollback);
        return result;
    }
    return StorageResult::Success();
}

StorageResult SqliteStoredSettings::MakeDurable() {
    return StorageResult::Success();  // every commit was already synced
}

}  // namespace engine
