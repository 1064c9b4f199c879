#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OpenOrFail.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/CachedStoredSettings.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

// A store that keeps each transaction it was asked for, and can refuse them.
class RecordingStore final : public CachedStoredSettings {
public:
    std::vector<std::vector<std::string>> transactions;  // the keys of each commit
    bool refuse = false;

protected:
    StorageResult Commit(const WriteBatch& batch) override {
        if (refuse) {
            return StorageResult::Failure("disk full");
        }
        std::vector<std::string> keys;
        for (const auto& op : batch.Ops()) {
            keys.push_back(op.key);
        }
        transactions.push_back(std::move(keys));
        return StorageResult::Success();
    }
    StorageResult MakeDurable() override { return StorageResult::Success(); }
};

class DeferredWritesTest : public ::testing::Test {
protected:
    ~DeferredWritesTest() override { TaskScheduler::Current().Reset(); }
    TempFolder folder;
};

// Deferred values are read at once and ride in the very next transaction, whatever starts
// it, before that write's own values; nothing is committed for them alone.
TEST_F(DeferredWritesTest, DeferredBatchesShareTheNextTransaction) {
    struct Case {
        const char* name;
        std::function<void(IStoredSettings&)> carry;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a write",
         [](IStoredSettings& s) { ASSERT_TRUE(s.SetInt("own", 1).Ok()); },
         {"count", "device", "own"}},
        {"a background write",
         [](IStoredSettings& s) {
             s.ApplyInBackground(WriteBatch().SetInt("own", 1), [](const StorageResult&) {});
             s.WaitForWrites();
         },
         {"count", "device", "own"}},
        {"a flush", [](IStoredSettings& s) { ASSERT_TRUE(s.Flush().Ok()); }, {"count", "device"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStore store;
        store.ApplyDeferred(WriteBatch().SetInt("count", 2));
        store.ApplyDeferred(WriteBatch().SetString("device", "d-1"));
        EXPECT_EQ(store.GetInt("count"), 2);
        EXPECT_EQ(store.GetString("device"), "d-1");
        EXPECT_TRUE(store.transactions.empty());
        c.carry(store);
        ASSERT_EQ(store.transactions.size(), 1U);
        EXPECT_EQ(store.transactions[0], c.expected);
        EXPECT_EQ(store.GetInt("count"), 2);
        ASSERT_TRUE(store.Flush().Ok());
        EXPECT_EQ(store.transactions.size(), 1U) << "written a second time";
    }
}

// When the transaction that carries them fails, the failure is reported to its caller and the
// deferred values are not read as if stored.
TEST_F(DeferredWritesTest, AFailedCarrierReportsAndDropsTheDeferredValues) {
    RecordingStore store;
    ASSERT_TRUE(store.SetInt("count", 1).Ok());
    store.ApplyDeferred(WriteBatch().SetInt("count", 2));
    store.refuse = true;
    LogCapture log;
    EXPECT_FALSE(store.Flush().Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
    EXPECT_EQ(store.GetInt("count"), 1);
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
