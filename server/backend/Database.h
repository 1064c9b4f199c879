#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver::backend {

// One SQLite connection. Errors throw std::runtime_error with SQLite's message; callers
// serialise access themselves.
class Database {
public:
    // Brings a database to its current form: its tables and first rows, made if missing.
    using Initializer = std::function<void(Database&)>;

    // An empty path opens a private in-memory database. `initialize` runs in one transaction
    // at the open; a file that does not exist yet is built with it under another name first
    // and moved into place whole.
    explicit Database(const std::filesystem::path& file, const Initializer& initialize = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(std::string_view sql);
    // Rows changed by the last statement.
    int Changes() const;
    sqlite3* Handle() const { return db_; }
    bool InTransaction() const;

    // A prepared form of `sql`, kept for the connection's life so each request does not parse
    // it again; one in use already gives a private one. Hand it back through Release.
    struct Lease {
        sqlite3_stmt* statement = nullptr;
        bool* keptInUse = nullptr;  // the kept one's mark, so its hand-back needs no search
    };
    Lease Acquire(std::string_view sql);
    void Release(const Lease& lease);

private:
    struct Prepared {
        sqlite3_stmt* statement = nullptr;
        bool inUse = false;
    };
    // Whether commits reach the disk before they return; an aside build syncs once at its end.
    enum class Commits { Durable, Unsynced };

    Database(const std::filesystem::path& file, Commits commits);
    void Open(const std::filesystem::path& file, Commits commits);
    void Close();
    static void BuildAside(const std::filesystem::path& file, const Initializer& initialize);

    sqlite3* db_ = nullptr;
    std::map<std::string, Prepared, std::less<>> prepared_;
};

// A prepared statement; parameters are numbered from 1, columns from 0.
class Statement {
public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t number);
    Statement& BindNull(int index);
    // True while a row is ready; false once done.
    bool Step();
    // Runs a statement that yields no rows.
    void Run();

    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::int64_t Integer(int column) const;

private:
    Database& database_;
    Database::Lease lease_;
};

// Rolls back unless committed. Inside another one it joins that one, which commits or rolls
// back the whole. Its statements are the connection's kept ones: each request's transaction
// would otherwise parse them again.
class Transaction {
public:
    explicit Transaction(Database& database)
        : database_(database), done_(database.InTransaction()) {
        if (!done_) {
            Statement(database_, "BEGIN IMMEDIATE").Run();
        }
    }
    ~Transaction() {
        if (!done_) {
            try {
                Statement(database_, "ROLLBACK").Run();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        if (!done_) {
            Statement(database_, "COMMIT").Run();
            done_ = true;
        }
    }

private:
    Database& database_;
    bool done_ = false;
};

}  // namespace localserver::backend
