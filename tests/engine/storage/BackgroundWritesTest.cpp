#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OpenOrFail.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

class BackgroundWritesTest : public ::testing::Test {
protected:
    ~BackgroundWritesTest() override { TaskScheduler::Current().Reset(); }

    // Queues a batch and records its outcome once the main loop hears of it.
    void Queue(IStoredSettings& settings, WriteBatch batch) {
        settings.ApplyInBackground(std::move(batch), [this](const StorageResult& result) {
            outcomes.push_back(result.Ok() ? "stored" : result.Error());
        });
    }
    // What the worker has done so far, delivered as the main loop would.
    void DrainMainLoop(IStoredSettings& settings) {
        settings.WaitForWrites();
        TaskScheduler::Current().RunUpdatePhase();
    }

    TempFolder folder;
    std::vector<std::string> outcomes;
};

// Batches land in order, are read back at once, and are reported on the main loop only.
TEST_F(BackgroundWritesTest, QueuedBatchesAreReadAtOnceAndStoredInOrder) {
    const auto file = folder / "settings.db";
    {
        auto s = OpenOrFail(file);
        for (int n = 1; n <= 20; ++n) {
            Queue(*s, WriteBatch().SetInt("n", n).SetString("text" + std::to_string(n % 3), "v"));
            EXPECT_EQ(s->GetInt("n"), n);
        }
        EXPECT_TRUE(s->Holds("text1", "v"));
        EXPECT_TRUE(outcomes.empty()) << "reported before the main loop ran";
        ASSERT_TRUE(s->SetInt("n", 99).Ok());  // a direct write comes after the queued ones
        DrainMainLoop(*s);
        EXPECT_EQ(outcomes, std::vector<std::string>(20, "stored"));
        Queue(*s, WriteBatch().SetInt("last", 1));
    }  // closing waits for the last queued batch
    auto reopened = OpenOrFail(file);
    EXPECT_EQ(reopened->GetInt("n"), 99);
    EXPECT_EQ(reopened->GetInt("last"), 1);
    EXPECT_EQ(reopened->GetString("text2"), "v");
}

// A batch that cannot commit is reported as failed and reads fall back to the stored value.
TEST_F(BackgroundWritesTest, AFailedBatchIsReportedAndLeavesTheStoredValues) {
    const auto file = folder / "settings.db";
    auto s = OpenOrFail(file, {.busyTimeout = std::chrono::milliseconds(10)});
    ASSERT_TRUE(s->SetInt("a", 1).Ok());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        Queue(*s, WriteBatch().SetInt("a", 2));
        DrainMainLoop(*s);
        ASSERT_EQ(outcomes.size(), 1U);
        EXPECT_NE(outcomes[0].find("locked"), std::string::npos) << outcomes[0];
        EXPECT_EQ(s->GetInt("a"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"a\""));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Stores without a worker apply and report within the call, as tests of game code expect.
TEST_F(BackgroundWritesTest, AStoreWithoutWorkerAppliesAndReportsAtOnce) {
    InMemoryStoredSettings s;
    Queue(s, WriteBatch().SetInt("a", 5));
    EXPECT_EQ(outcomes, std::vector<std::string>{"stored"});
    EXPECT_EQ(s.GetInt("a"), 5);
    EXPECT_EQ(s.FlushCount(), 1);
}

// No checkpoint runs with each write, yet a long run's log does not grow without bound.
TEST_F(BackgroundWritesTest, TheLogIsCheckpointedOnTheWorkerAndStaysBounded) {
    const auto file = folder / "settings.db";
    auto s = OpenOrFail(file);
    const std::string document(256 * 1024, 'd');
    for (int n = 0; n < 80; ++n) {
        Queue(*s, WriteBatch().SetString("doc", document + std::to_string(n)));
        if (n % 4 == 0) {
            DrainMainLoop(*s);
        }
    }
    DrainMainLoop(*s);
    EXPECT_EQ(outcomes.size(), 80U);
    const auto log = std::filesystem::path(file.string() + "-wal");
    ASSERT_TRUE(std::filesystem::exists(log));
    EXPECT_LT(std::filesystem::file_size(log), 12U << 20);  // 20 MB were written through it
}

}  // namespace
}  // namespace engine
