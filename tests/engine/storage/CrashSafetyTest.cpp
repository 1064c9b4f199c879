#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "support/KilledChild.h"

namespace engine {
namespace {

constexpr int kKeysPerBatch = 12;

// Batch n gives every key a value derived from n, in all three kinds.
WriteBatch MakeBatch(int n) {
    WriteBatch batch;
    for (int k = 0; k < kKeysPerBatch; ++k) {
        const std::string key = "key" + std::to_string(k);
        switch (k % 3) {
            case 0:
                batch.SetString(key, "value-" + std::to_string(n) + std::string(200, 'p'));
                break;
            case 1:
                batch.SetInt(key, n);
                break;
            default:
                batch.SetFloat(key, static_cast<float>(n) + 0.5f);
                break;
        }
    }
    return batch;
}

// The batch number every key agrees on, or -1 when the keys disagree (a torn batch).
int BatchHeldByAllKeys(const IStoredSettings& s) {
    const int n = s.GetInt("key1", -2);
    const WriteBatch expected = MakeBatch(n);
    for (const auto& op : expected.Ops()) {
        if (s.Find(op.key) != op.value) {
            return -1;
        }
    }
    return n;
}

// Writes batches for ever, telling the parent the number of each one after it commits.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int firstBatch, int report) {
    auto opened = SqliteStoredSettings::Open(file);
    if (!opened.settings) {
        ::_exit(2);
    }
    for (int n = firstBatch;; ++n) {
        if (!opened.settings->Apply(MakeBatch(n)).Ok()) {
            ::_exit(3);
        }
        if (::write(report, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

// A writer killed at an arbitrary moment loses no committed batch and tears none.
TEST(SqliteStoredSettingsCrash, AKilledWriterLeavesWholeBatchesOnly) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        auto opened = SqliteStoredSettings::Open(file);
        ASSERT_TRUE(opened.settings);
        ASSERT_TRUE(opened.settings->Apply(MakeBatch(0)).Ok());
    }
    int nextBatch = 1;
    const int killAfter[] = {1, 7, 23, 60, 111, 5, 40};
    for (const int commits : killAfter) {
        const std::optional<int> lastCommitted = test_support::KillChildAfterReports(
            [&](int report) { WriteForever(file, nextBatch, report); }, commits, 0, nextBatch - 1);
        ASSERT_TRUE(lastCommitted);

        auto opened = SqliteStoredSettings::Open(file);
        ASSERT_TRUE(opened.settings) << opened.status.Error();
        const int held = BatchHeldByAllKeys(*opened.settings);
        ASSERT_NE(held, -1) << "keys disagree: a batch was torn";
        // The batch being written when the kill came may or may not have committed.
        EXPECT_GE(held, *lastCommitted) << "a committed batch was lost";
        EXPECT_LE(held, *lastCommitted + 1) << "a batch that was never written";
        nextBatch = held + 1;
    }
}

}  // namespace
}  // namespace engine
