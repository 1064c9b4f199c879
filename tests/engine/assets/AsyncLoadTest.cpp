/*
 * Checks the registry's asynchronous loads by stepping frames by hand, with a latency of three
 * frames set in the fixture. A request returns a task that stays pending until enough frames have
 * passed, unless the answer is known at once, as for a cached asset, an unknown key or a token
 * cancelled beforehand. Callers asking for the same asset share one load, which goes on as long as
 * one of them still wants it. The frame counts in the tests are exact, so changing the latency
 * means changing them too.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/assets/AssetTestData.h"
#include "tests/engine/tasks/FrameDriver.h"

namespace assets_test {
namespace {

class AsyncLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(types_);
        data_.Write("catalog.json", R"({"assets":[
            {"address":"Engine","path":"engine.json","type":"Part","labels":["parts"]},
            {"address":"Wheel","path":"wheel.json","type":"Wheel","labels":["parts"]}
        ]})");
        data_.Write("engine.json", R"({"weight":300})");
        data_.Write("wheel.json", R"({"weight":12})");
        ASSERT_TRUE(registry_.Initialize());
        registry_.SetLatencyFrames(3);
    }

    // Comes first so that it exists before the registry whose loads it steps, and is destroyed
    // after it.
    engine::testing::FrameDriver frames_;
    TypeRegistry types_;
    DataFolder data_;
    AssetRegistry registry_{data_.Root(), "catalog.json", &types_};
};

TEST_F(AsyncLoadTest, CompletesAfterTheLatencyAndSharesOneLoad) {
    Task<std::shared_ptr<Part>> first = registry_.LoadAsync<Part>("Engine");
    frames_.Step();
    // Joins the load already under way and does not start its own latency: asked one frame late,
    // it completes after two more steps, together with the first.
    Task<std::shared_ptr<Part>> second = registry_.LoadAsync<Part>("Engine");
    frames_.Steps(1);
    // Two of the three frames have passed, and the asset does not show as loaded early.
    EXPECT_TRUE(first.IsPending());
    EXPECT_FALSE(registry_.IsLoaded("Engine"));
    frames_.Step();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->weight, 300);
    EXPECT_EQ(registry_.LoadCount("Engine"), 1);
    // Cached now: a later call completes at once with the same object.
    Task<std::shared_ptr<Part>> third = registry_.LoadAsync<Part>("Engine");
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(third.Result(), first.Result());
}

TEST_F(AsyncLoadTest, FailuresFaultTheTaskAndCacheNothing) {
    registry_.ForceFailure("Engine");
    LogCapture capture;
    Task<LoadedAsset> failing = registry_.LoadAsync("Engine");
    Task<LoadedAsset> unknown = registry_.LoadAsync("Nobody");
    // A key that is not in the catalog faults without a single step, whereas the forced failure
    // appears only after the latency.
    EXPECT_TRUE(unknown.IsFaulted());
    frames_.Steps(3);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), AssetLoadError);
    EXPECT_FALSE(registry_.IsLoaded("Engine"));
    registry_.ClearForcedFailures();
    // The faulted load is not handed out again; this request starts a new one with its full three
    // frames.
    Task<LoadedAsset> retry = registry_.LoadAsync("Engine");
    frames_.Steps(3);
    EXPECT_TRUE(retry.IsCompleted());
    // A wrong type completes with nothing, logged.
    Task<std::shared_ptr<Wheel>> wrong = registry_.LoadAsync<Wheel>("Engine");
    ASSERT_TRUE(wrong.IsCompleted());
    EXPECT_EQ(wrong.Result(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a Wheel"));
}

TEST_F(AsyncLoadTest, CancellingOneCallerLeavesTheOthersAndCancellingAllStopsTheLoad) {
    CancellationTokenSource quitter;
    Task<LoadedAsset> cancelled = registry_.LoadAsync("Engine", quitter.Token());
    Task<LoadedAsset> staying = registry_.LoadAsync("Engine");
    frames_.Step();
    quitter.Cancel();
    // The cancelled task ends as soon as Cancel is called, with no further step. It was the one
    // that started the load, which still carries on for the other caller and finishes on the third
    // frame.
    EXPECT_TRUE(cancelled.IsCancelled());
    frames_.Steps(2);
    EXPECT_TRUE(staying.IsCompleted());
    EXPECT_EQ(registry_.LoadCount("Engine"), 1);

    CancellationTokenSource only;
    Task<LoadedAsset> alone = registry_.LoadAsync("Wheel", only.Token());
    frames_.Step();
    only.Cancel();
    // One frame before the cancel and three after make four, more than the latency, so the load
    // would have finished had it still been running.
    frames_.Steps(3);
    EXPECT_TRUE(alone.IsCancelled());
    EXPECT_FALSE(registry_.IsLoaded("Wheel"));
    EXPECT_EQ(registry_.LoadCount("Wheel"), 0);
    // Nothing was recorded, so a new request loads.
    Task<LoadedAsset> again = registry_.LoadAsync("Wheel");
    frames_.Steps(3);
    EXPECT_TRUE(again.IsCompleted());

    CancellationTokenSource early;
    early.Cancel();
    // Engine is cached by now and would complete at once, but a token that is already cancelled
    // comes first.
    EXPECT_TRUE(registry_.LoadAsync("Engine", early.Token()).IsCancelled());
}

TEST_F(AsyncLoadTest, LabelAndInitializeTasksWaitTheLatencyToo) {
    Task<std::vector<LoadedAsset>> parts = registry_.LoadLabelAsync("parts");
    // Both assets of the label arrive after one latency of three frames, not three frames each,
    // and in catalog order.
    frames_.Steps(2);
    EXPECT_TRUE(parts.IsPending());
    frames_.Step();
    ASSERT_TRUE(parts.IsCompleted());
    ASSERT_EQ(parts.Result().size(), 2u);
    EXPECT_EQ(parts.Result()[0].address, "Engine");
    EXPECT_EQ(parts.Result()[1].address, "Wheel");

    Task<bool> initialized = registry_.InitializeAsync();
    frames_.Steps(2);
    EXPECT_TRUE(initialized.IsPending());
    frames_.Step();
    EXPECT_TRUE(initialized.Result());
    EXPECT_FALSE(registry_.IsLoaded("Engine"));  // re-reading the catalog drops the cache
}

}  // namespace
}  // namespace assets_test
