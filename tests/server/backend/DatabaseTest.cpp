#include "server/backend/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/KilledChild.h"
#include "tests/server/ServerFixture.h"

namespace localserver::backend {
namespace {

std::string PragmaText(sqlite3* db, const char* pragma) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, pragma, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return text;
}

// A statement whose kept form is in use runs on a private one; handing either back leaves the
// other where it was, and the kept one serves again once free.
TEST(BackendDatabase, StatementsOfOneTextOpenAtOnceStepApart) {
    Database db("");
    db.Execute("CREATE TABLE t (n INTEGER); INSERT INTO t VALUES (1), (2), (3)");
    constexpr const char* kRows = "SELECT n FROM t ORDER BY n";
    {
        Statement outer(db, kRows);
        ASSERT_TRUE(outer.Step());
        EXPECT_EQ(outer.Integer(0), 1);
        for (int opened = 0; opened < 2; ++opened) {
            Statement inner(db, kRows);
            ASSERT_TRUE(inner.Step());
            ASSERT_TRUE(inner.Step());
            EXPECT_EQ(inner.Integer(0), 2);
        }
        ASSERT_TRUE(outer.Step());
        EXPECT_EQ(outer.Integer(0), 2);
    }
    Statement again(db, kRows);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Integer(0), 1);
}

// The accounts file commits through a write-ahead log synced at every commit: durable, and one
// sync per transaction instead of the rollback journal's file churn.
TEST(BackendDatabase, AFileDatabaseCommitsDurablyThroughTheLog) {
    testing::DataFolder data;
    const auto file = data.Path() / "backend.sqlite";
    {
        Database db(file);
        db.Execute("CREATE TABLE t(x)");
        Transaction transaction(db);
        db.Execute("INSERT INTO t VALUES(1)");
        transaction.Commit();
        EXPECT_EQ(PragmaText(db.Handle(), "PRAGMA synchronous"), "2");  // FULL
    }
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    EXPECT_EQ(PragmaText(reader, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(PragmaText(reader, "SELECT count(*) FROM t"), "1");
    sqlite3_close(reader);
}

// A database's current form: a table and its first row, made if missing.
void FirstRow(Database& db) {
    db.Execute("CREATE TABLE IF NOT EXISTS t(x)");
    db.Execute("INSERT INTO t SELECT 'first' WHERE NOT EXISTS (SELECT 1 FROM t)");
}

std::string Rows(Database& db) {
    std::string rows;
    for (Statement select(db, "SELECT x FROM t ORDER BY rowid"); select.Step();) {
        rows += select.Text(0) + ";";
    }
    return rows;
}

void MakeDatabase(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A new file is built aside and renamed into place. What a crash at each step of that
// leaves, and what the next open makes of it: the new database whole, or the built one kept.
TEST(BackendDatabase, ACrashWhileANewFileIsMadeLeavesNoneOrAWholeOne) {
    struct Case {
        const char* step;
        std::function<void(const std::filesystem::path& file)> leftOver;
        const char* rows;
    };
    const Case cases[] = {
        {"before anything", [](const std::filesystem::path&) {}, "first;"},
        {"while the aside file is written",
         [](const std::filesystem::path& file) {
             std::ofstream(file.string() + ".new") << "SQLite format 3" << std::string(900, 'x');
         },
         "first;"},
        {"after the aside file's sync, before the rename",
         [](const std::filesystem::path& file) {
             MakeDatabase(file.string() + ".new",
                          "CREATE TABLE t(x); INSERT INTO t VALUES('aside');");
         },
         "first;"},
        {"after the rename, before the first commit",
         [](const std::filesystem::path& file) {
             MakeDatabase(file,
                          "PRAGMA journal_mode=WAL; CREATE TABLE t(x);"
                          "INSERT INTO t VALUES('first');");
         },
         "first;"},
        {"with a log left by a database removed since",
         [](const std::filesystem::path& file) {
             const auto old = file.string() + ".old";
             sqlite3* writer = nullptr;
             ASSERT_EQ(sqlite3_open(old.c_str(), &writer), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(writer,
                                    "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                                    "CREATE TABLE t(x); INSERT INTO t VALUES('removed');",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             // Copied while open: the close would move the log into the file and delete it.
             std::filesystem::copy_file(old + "-wal", file.string() + "-wal");
             sqlite3_close(writer);
         },
         "first;"},
        {"after a later commit",
         [](const std::filesystem::path& file) {
             MakeDatabase(file,
                          "PRAGMA journal_mode=WAL; CREATE TABLE t(x);"
                          "INSERT INTO t VALUES('first'); INSERT INTO t VALUES('later');");
         },
         "first;later;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        testing::DataFolder data;
        const auto file = data.Path() / "backend.sqlite";
        c.leftOver(file);
        Database db(file, FirstRow);
        EXPECT_EQ(Rows(db), c.rows);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
        EXPECT_EQ(PragmaText(db.Handle(), "PRAGMA journal_mode"), "wal");
    }
}

// Makes the database again and again, reporting each one made.
[[noreturn]] void CreateForever(const std::filesystem::path& file, int report) {
    for (int n = 0;; ++n) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
        }
        { Database db(file, FirstRow); }
        if (::write(report, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

// What the file holds as another program reads it: its rows, or "absent".
std::string RowsOnDisk(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return "absent";
    }
    sqlite3* db = nullptr;
    std::string rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT x FROM t ORDER BY rowid", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                rows += reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                rows += ";";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// A process killed at any moment of a new database's making leaves no file or a whole one.
TEST(BackendDatabase, AKilledCreatorLeavesNoFileOrAWholeOne) {
    testing::DataFolder data;
    const auto file = data.Path() / "backend.sqlite";
    const unsigned delays[] = {0, 50, 120, 200, 350, 500, 700, 900, 1200, 1600};
    for (int round = 0; round < 3; ++round) {
        for (const unsigned delay : delays) {
            SCOPED_TRACE(delay);
            ASSERT_TRUE(test_support::KillChildAfterReports(
                [&](int report) { CreateForever(file, report); }, 1, delay, -1));
            const std::string left = RowsOnDisk(file);
            EXPECT_TRUE(left == "absent" || left == "first;") << left;
            Database db(file, FirstRow);
            EXPECT_EQ(Rows(db), "first;");
        }
    }
}

}  // namespace
}  // namespace localserver::backend
