/*
 * Checks SqliteStoredSettings against real files: exact values after reopening, a write blocked by
 * another connection, and paths that cannot be opened. Stores are closed before the file is read
 * again, so the later checks see what was committed and not what the first store held in memory.
 * The lock is taken through the plain SQLite API, as a second program would do it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "OpenOrFail.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/SqliteStoredSettings.h"

namespace engine {
namespace {

TEST(SqliteStoredSettings, EveryValueReadsBackExactlyAfterReopening) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // The explicit length of 6 keeps the text going past its embedded zero; the byte 0xff is never
    // valid UTF-8.
    const std::string binary("a\0b\xff\xc3\xa9", 6);
    struct FloatCase {
        const char* key;
        float value;
    };
    // These are values that a detour through rounded decimal text, or a column that treats NaN as
    // null, would change.
    const FloatCase floats[] = {
        {"f.zero", 0.0f},
        {"f.negzero", -0.0f},
        {"f.tiny", std::numeric_limits<float>::denorm_min()},
        {"f.max", std::numeric_limits<float>::max()},
        {"f.inf", -std::numeric_limits<float>::infinity()},
        {"f.nan", std::numeric_limits<float>::quiet_NaN()},
        {"f.third", 1.0f / 3.0f},
    };
    {
        auto s = OpenOrFail(file);
        WriteBatch batch;
        batch.SetString("s.empty", "").SetString("s.binary", binary);
        batch.SetInt64("i.min", std::numeric_limits<std::int64_t>::min());
        batch.SetInt64("i.max", std::numeric_limits<std::int64_t>::max());
        batch.SetInt("i.small", std::numeric_limits<std::int32_t>::min());
        for (const auto& c : floats) {
            batch.SetFloat(c.key, c.value);
        }
        ASSERT_TRUE(s->Apply(batch).Ok());
        ASSERT_TRUE(s->Flush().Ok());
    }
    auto s = OpenOrFail(file);
    EXPECT_TRUE(s->HasKey("s.empty"));
    // The default "d" differs from the stored value, so an empty string mistaken for a missing key
    // would show.
    EXPECT_EQ(s->GetString("s.empty", "d"), "");
    EXPECT_EQ(s->GetString("s.binary"), binary);
    EXPECT_EQ(s->GetInt64("i.min"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(s->GetInt64("i.max"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s->GetInt("i.small"), std::numeric_limits<std::int32_t>::min());
    for (const auto& c : floats) {
        // Bits are compared because == would fail for NaN, which never equals itself, and would
        // accept 0.0 in place of -0.0. The default 7.0 is none of the cases, so a missing key
        // cannot pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(s->GetFloat(c.key, 7.0f)),
                  std::bit_cast<std::uint32_t>(c.value))
            << c.key;
    }
}

// Another connection holding the write lock makes every write fail; the failure reaches
// the caller, and neither memory nor file keeps any part of the failed batch.
TEST(SqliteStoredSettings, AWriteThatCannotCommitIsReportedAndLeavesOldValues) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    // A short busy timeout lets the blocked writes below give up after about 10 ms.
    auto s = OpenOrFail(file, {.busyTimeout = std::chrono::milliseconds(10)});
    ASSERT_TRUE(s->Apply(WriteBatch().SetInt("a", 1).SetInt("b", 1)).Ok());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction holds the lock until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        const auto result = s->Apply(WriteBatch().SetInt("a", 2).SetInt("b", 2));
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find("locked"), std::string::npos) << result.Error();
        // The message names the first key and counts the rest: two writes give "a" and 1 more.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"a\" and 1 more"));
        EXPECT_FALSE(s->DeleteAll().Ok());
        // Every commit that succeeded was durable already: nothing is left to flush.
        EXPECT_TRUE(s->Flush().Ok());
        // Both keys still hold 1: neither the refused batch nor the refused DeleteAll touched the
        // values in memory.
        EXPECT_EQ(s->GetInt("a"), 1);
        EXPECT_EQ(s->GetInt("b"), 1);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The same store must work again once the lock is gone, without being reopened.
    EXPECT_TRUE(s->SetInt("b", 3).Ok());
    s.reset();
    auto reopened = OpenOrFail(file);
    // The file holds a from the first batch and b from the last write, with no trace of the 2s.
    EXPECT_EQ(reopened->GetInt("a"), 1);
    EXPECT_EQ(reopened->GetInt("b"), 3);
}

TEST(SqliteStoredSettings, AFileThatIsNoDatabaseOrCannotBeMadeFailsToOpen) {
    TempFolder folder;
    const auto garbage = folder / "garbage.db";
    std::ofstream(garbage) << std::string(4096, 'x');
    // The second path lies in a folder that does not exist, and opening is expected to fail there
    // instead of creating it.
    const std::filesystem::path cases[] = {garbage, folder / "no such folder" / "settings.db"};
    for (const auto& file : cases) {
        LogCapture log;
        auto opened = SqliteStoredSettings::Open(file);
        EXPECT_EQ(opened.settings, nullptr) << file;
        EXPECT_FALSE(opened.status.Ok()) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << file;
    }
    // The damaged file is left as it was for whoever decides what to do with it.
    EXPECT_EQ(std::filesystem::file_size(garbage), 4096u);
}

}  // namespace
}  // namespace engine
