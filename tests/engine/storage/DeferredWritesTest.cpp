#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OpenOrFail.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

class DeferredWritesTest : public ::testing::Test {
protected:
    ~DeferredWritesTest() override { TaskScheduler::Current().Reset(); }
    TempFolder folder;
};

// Deferred values are read at once and ride in the very next transaction, whatever starts
// it; nothing is committed for them alone, and a later value of the same key wins.
TEST_F(DeferredWritesTest, DeferredBatchesShareTheNextTransaction) {
    struct Case {
        const char* name;
        std::function<void(IStoredSettings&)> carry;
        int expectedCount;
    };
    const Case cases[] = {
        {"a write", [](IStoredSettings& s) { ASSERT_TRUE(s.SetInt("count", 3).Ok()); }, 3},
        {"a background write",
         [](IStoredSettings& s) {
             s.ApplyInBackground(WriteBatch().SetInt("count", 3), [](const StorageResult&) {});
             s.WaitForWrites();
         },
         3},
        {"a flush", [](IStoredSettings& s) { ASSERT_TRUE(s.Flush().Ok()); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryStoredSettings store;
        store.ApplyDeferred(WriteBatch().SetInt("count", 2));
        store.ApplyDeferred(WriteBatch().SetString("device", "d-1"));
        EXPECT_EQ(store.GetInt("count"), 2);
        EXPECT_EQ(store.GetString("device"), "d-1");
        EXPECT_EQ(store.CommitCount(), 0);
        c.carry(store);
        EXPECT_EQ(store.CommitCount(), 1);
        EXPECT_EQ(store.GetInt("count"), c.expectedCount);
        EXPECT_EQ(store.GetString("device"), "d-1");
        ASSERT_TRUE(store.Flush().Ok());
        EXPECT_EQ(store.CommitCount(), 1) << "written a second time";
    }
}

// When the transaction that carries them fails, the failure is reported to its caller and the
// deferred values stay, read as before, for the next transaction.
TEST_F(DeferredWritesTest, AFailedCarrierReportsAndKeepsTheDeferredValuesForTheNext) {
    InMemoryStoredSettings store;
    ASSERT_TRUE(store.SetInt("count", 1).Ok());
    store.ApplyDeferred(WriteBatch().SetInt("count", 2));
    store.FailWith("disk full");
    {
        LogCapture log;
        EXPECT_FALSE(store.SetInt("other", 5).Ok());
        EXPECT_FALSE(store.Flush().Ok());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
    }
    EXPECT_EQ(store.GetInt("count"), 2);
    EXPECT_FALSE(store.HasKey("other"));
    store.StopFailing();
    const int before = store.CommitCount();
    ASSERT_TRUE(store.Flush().Ok());
    EXPECT_EQ(store.CommitCount(), before + 1);
    EXPECT_EQ(store.GetInt("count"), 2);
}

// Closing the store writes what was still deferred.
TEST_F(DeferredWritesTest, ClosingTheStoreWritesTheDeferredValues) {
    const auto file = folder / "settings.db";
    {
        auto s = OpenOrFail(file);
        s->ApplyDeferred(WriteBatch().SetInt("count", 7));
    }
    EXPECT_EQ(OpenOrFail(file)->GetInt("count"), 7);
}

}  // namespace
}  // namespace engine
