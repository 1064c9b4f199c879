#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/storage/SqliteStoredSettings.h"

namespace engine {
namespace {

// The behaviour every implementation shares, run against each of them.
struct InMemoryMaker {
    std::unique_ptr<IStoredSettings> Make() { return std::make_unique<InMemoryStoredSettings>(); }
};

struct SqliteMaker {
    TempFolder folder;
    std::unique_ptr<IStoredSettings> Make() {
        auto opened = SqliteStoredSettings::Open(folder / "settings.db");
        EXPECT_TRUE(opened.status.Ok()) << opened.status.Error();
        return std::move(opened.settings);
    }
};

template <typename Maker>
class StoredSettingsContract : public ::testing::Test {
protected:
    Maker maker;
    std::unique_ptr<IStoredSettings> settings = maker.Make();
};

using Implementations = ::testing::Types<InMemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(StoredSettingsContract, Implementations);

TYPED_TEST(StoredSettingsContract, GettersReturnTheDefaultForAbsentOrOtherKinds) {
    auto& s = *this->settings;
    ASSERT_TRUE(s.SetString("text", "hello").Ok());
    ASSERT_TRUE(s.SetInt("int", -7).Ok());
    ASSERT_TRUE(s.SetInt64("big", std::int64_t{1} << 40).Ok());
    ASSERT_TRUE(s.SetFloat("float", 2.5f).Ok());

    EXPECT_EQ(s.GetString("text", "d"), "hello");
    EXPECT_EQ(s.GetString("int", "d"), "d");
    EXPECT_EQ(s.GetString("missing", "d"), "d");
    EXPECT_EQ(s.GetInt("int", 3), -7);
    EXPECT_EQ(s.GetInt64("int", 3), -7);
    EXPECT_EQ(s.GetInt("big", 3), 3);  // does not fit 32 bits
    EXPECT_EQ(s.GetInt64("big", 3), std::int64_t{1} << 40);
    EXPECT_EQ(s.GetInt("float", 3), 3);
    EXPECT_EQ(s.GetFloat("float", 1.0f), 2.5f);
    EXPECT_EQ(s.GetFloat("int", 1.0f), 1.0f);
    EXPECT_EQ(s.GetFloat("text", 1.0f), 1.0f);
    EXPECT_TRUE(s.HasKey("text"));
    EXPECT_FALSE(s.HasKey("missing"));

    ASSERT_TRUE(s.SetString("int", "now text").Ok());  // a key may change kind
    EXPECT_EQ(s.GetInt("int", 3), 3);
    EXPECT_EQ(s.GetString("int"), "now text");
}

TYPED_TEST(StoredSettingsContract, DeletesAndBatchesApplyInOrder) {
    auto& s = *this->settings;
    ASSERT_TRUE(s.SetString("a", "1").Ok());
    ASSERT_TRUE(s.SetString("b", "2").Ok());
    ASSERT_TRUE(s.DeleteKey("a").Ok());
    ASSERT_TRUE(s.DeleteKey("never there").Ok());
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));

    WriteBatch batch;
    batch.SetInt("c", 1).DeleteAll().SetInt("d", 2).SetInt("d", 3).SetString("e", "x").Delete("e");
    ASSERT_TRUE(s.Apply(batch).Ok());
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
    EXPECT_EQ(s.GetInt("d"), 3);
    EXPECT_FALSE(s.HasKey("e"));

    ASSERT_TRUE(s.DeleteAll().Ok());
    EXPECT_FALSE(s.HasKey("d"));
    EXPECT_TRUE(s.Flush().Ok());
}

TEST(InMemoryStoredSettings, AFailingWriteChangesNothingAndIsReported) {
    InMemoryStoredSettings s;
    ASSERT_TRUE(s.SetInt("coins", 5).Ok());
    s.FailWith("disk full");
    LogCapture log;
    const auto result = s.Apply(WriteBatch().SetInt("coins", 9).SetInt("gems", 1));
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Error(), "disk full");
    EXPECT_FALSE(s.Flush().Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
    EXPECT_EQ(s.GetInt("coins"), 5);
    EXPECT_FALSE(s.HasKey("gems"));
    s.StopFailing();
    EXPECT_TRUE(s.SetInt("coins", 9).Ok());
    EXPECT_EQ(s.CommitCount(), 2);
    EXPECT_EQ(s.FlushCount(), 0);
}

// A write that leaves every key as it is stored commits nothing (a sync each); any real change,
// a float's sign of zero or a value waiting on a deferred write included, still commits.
TEST(InMemoryStoredSettings, OnlyAWriteThatChangesTheStoredValuesCommits) {
    struct Case {
        const char* name;
        std::function<void(IStoredSettings&)> write;
        int commits;
        std::function<bool(const IStoredSettings&)> holds;
    };
    const Case cases[] = {
        {"the same text", [](IStoredSettings& s) { ASSERT_TRUE(s.SetString("text", "a").Ok()); }, 0,
         [](const IStoredSettings& s) { return s.GetString("text") == "a"; }},
        {"the same batch",
         [](IStoredSettings& s) {
             ASSERT_TRUE(s.Apply(WriteBatch().SetInt("count", 1).SetFloat("zero", 0.0f)).Ok());
         },
         0, [](const IStoredSettings& s) { return s.GetInt("count") == 1; }},
        {"minus zero over zero",
         [](IStoredSettings& s) { ASSERT_TRUE(s.SetFloat("zero", -0.0f).Ok()); }, 1,
         [](const IStoredSettings& s) { return std::signbit(s.GetFloat("zero", 1.0f)); }},
        {"one change in the batch",
         [](IStoredSettings& s) {
             ASSERT_TRUE(s.Apply(WriteBatch().SetString("text", "a").SetInt("count", 2)).Ok());
         },
         1, [](const IStoredSettings& s) { return s.GetInt("count") == 2; }},
        {"the same value as another kind",
         [](IStoredSettings& s) { ASSERT_TRUE(s.SetString("count", "1").Ok()); }, 1,
         [](const IStoredSettings& s) { return s.GetString("count") == "1"; }},
        {"the stored value over a deferred one",
         [](IStoredSettings& s) {
             s.ApplyDeferred(WriteBatch().SetInt("count", 5));
             ASSERT_TRUE(s.SetInt("count", 1).Ok());
         },
         1, [](const IStoredSettings& s) { return s.GetInt("count") == 1; }},
        {"a delete", [](IStoredSettings& s) { ASSERT_TRUE(s.DeleteKey("text").Ok()); }, 1,
         [](const IStoredSettings& s) { return !s.HasKey("text"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryStoredSettings s;
        ASSERT_TRUE(
            s.Apply(WriteBatch().SetString("text", "a").SetInt("count", 1).SetFloat("zero", 0.0f))
                .Ok());
        c.write(s);
        EXPECT_EQ(s.CommitCount(), 1 + c.commits);
        EXPECT_TRUE(c.holds(s));
    }
}

}  // namespace
}  // namespace engine
