#include "server/backend/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace localserver::backend {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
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
        if (!file.empty()) {
            // One sync of the log per commit, each durable when it returns; the rollback
            // journal would create, sync and delete a journal file (and sync the folder) each
            // time.
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = FULL");
        }
    } catch (...) {
        sqlite3_close(db_);  // the destructor does not run for a failed constructor
        db_ = nullptr;
        throw;
    }
}

Database::~Database() {
    for (auto& [sql, prepared] : prepared_) {
        sqlite3_finalize(prepared.statement);
    }
    sqlite3_close(db_);
}

sqlite3_stmt* Database::Acquire(std::string_view sql) {
    const auto found = prepared_.find(sql);
    if (found != prepared_.end() && !found->second.inUse) {
        found->second.inUse = true;
        return found->second.statement;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        Fail(db_, "backend database prepare");
    }
    if (found == prepared_.end()) {
        prepared_.emplace(std::string(sql), Prepared{statement, true});
    }
    return statement;
}

void Database::Release(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (auto& [sql, prepared] : prepared_) {
        if (prepared.statement == statement) {
            prepared.inUse = false;
            return;
        }
    }
    sqlite3_finalize(statement);  // a private one, made while the kept one was in use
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
    : database_(database), statement_(database.Acquire(sql)) {}

Statement::~Statement() {
    database_.Release(statement_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK) {
        Fail(database_.Handle(), "backend database bind");
    }
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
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
    const auto* text = sqlite3_column_text(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return Text(column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

}  // namespace localserver::backend
