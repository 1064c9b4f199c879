#include "server/backend/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace localserver::backend {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

void SyncFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
    }
    if (!synced) {
        throw std::runtime_error("cannot sync the new backend database " + file.string() + ": " +
                                 std::strerror(error));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file, const Initializer& initialize) {
    if (initialize && !file.empty() && !std::filesystem::exists(file)) {
        BuildAside(file, initialize);
        Open(file, Commits::Durable);
        return;
    }
    Open(file, Commits::Durable);
    if (initialize) {
        try {
            Transaction transaction(*this);
            initialize(*this);
            transaction.Commit();
        } catch (...) {
            Close();  // the destructor does not run for a failed constructor
            throw;
        }
    }
}

Database::Database(const std::filesystem::path& file, Commits commits) {
    Open(file, commits);
}

void Database::Open(const std::filesystem::path& file, Commits commits) {
    const std::string name = file.empty() ? ":memory:" : file.string();
    if (sqlite3_open_v2(name.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open the backend database " + name + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        Execute("PRAGMA foreign_keys = ON");
        if (file.empty()) {
            return;
        }
        if (commits == Commits::Unsynced) {
            // No journal file and no sync: a build that fails is thrown away whole.
            Execute("PRAGMA journal_mode = MEMORY");
            Execute("PRAGMA synchronous = OFF");
        } else {
            // One sync of the log per commit, each durable when it returns; the rollback
            // journal would create, sync and delete a journal file (and sync the folder) each
            // time.
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = FULL");
        }
    } catch (...) {
        Close();  // the destructor does not run for a failed constructor
        throw;
    }
}

void Database::Close() {
    for (auto& [sql, prepared] : prepared_) {
        sqlite3_finalize(prepared.statement);
    }
    prepared_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
}

// Made in place, a new database would take a rollback journal's four syncs to switch to the
// log, then the log's. Built aside without syncs, it is synced once and renamed: a crash leaves
// no file (built again next time) or a whole one. The folder's entry needs no sync of its own:
// the log's first sync, which comes before any commit returns, syncs the folder.
void Database::BuildAside(const std::filesystem::path& file, const Initializer& initialize) {
    const std::filesystem::path aside = file.string() + ".new";
    const auto removeAside = [&aside] {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(aside.string() + suffix);
        }
    };
    removeAside();  // what a build cut short by a crash left
    try {
        {
            Database fresh(aside, Commits::Unsynced);
            Transaction transaction(fresh);
            initialize(fresh);
            transaction.Commit();
            fresh.Execute("PRAGMA journal_mode = WAL");
        }
        SyncFile(aside);
        // A log left without its database would be replayed onto the new one.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
        }
        std::filesystem::rename(aside, file);
    } catch (...) {
        removeAside();
        throw;
    }
}

Database::~Database() {
    Close();
}

Database::Lease Database::Acquire(std::string_view sql) {
    const auto found = prepared_.find(sql);
    if (found != prepared_.end() && !found->second.inUse) {
        found->second.inUse = true;
        return {found->second.statement, &found->second.inUse};
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        Fail(db_, "backend database prepare");
    }
    if (found == prepared_.end()) {
        auto& kept = prepared_.emplace(std::string(sql), Prepared{statement, true}).first->second;
        return {statement, &kept.inUse};
    }
    return {statement, nullptr};
}

void Database::Release(const Lease& lease) {
    sqlite3_reset(lease.statement);
    sqlite3_clear_bindings(lease.statement);
    if (lease.keptInUse) {
        *lease.keptInUse = false;
    } else {
        sqlite3_finalize(lease.statement);  // a private one, made while the kept one was in use
    }
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("backend database: " + message);
    }
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

int Database::Changes() const {
    return sqlite3_changes(db_);
}

Statement::Statement(Database& database, std::string_view sql)
    : database_(database), lease_(database.Acquire(sql)) {}

Statement::~Statement() {
    database_.Release(lease_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(lease_.statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(lease_.statement, index, number) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(lease_.statement, index) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(lease_.statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    Fail(database_.Handle(), "backend database step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(lease_.statement, column);
    return text ? std::string(
                      reinterpret_cast<const char*>(text),
                      static_cast<std::size_t>(sqlite3_column_bytes(lease_.statement, column)))
                : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (sqlite3_column_type(lease_.statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return Text(column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(lease_.statement, column);
}

}  // namespace localserver::backend
