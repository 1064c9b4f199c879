#include "server/backend/Database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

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

}  // namespace
}  // namespace localserver::backend
