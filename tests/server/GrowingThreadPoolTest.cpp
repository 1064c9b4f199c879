#include "server/GrowingThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace localserver {
namespace {

// Jobs that hold their thread until released, as kept-alive connections do.
class HeldJobs {
public:
    std::function<void()> Job() {
        return [this] {
            std::unique_lock lock(mutex_);
            ++running_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        };
    }
    void WaitRunning(int count) {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(
            changed_.wait_for(lock, std::chrono::seconds(5), [&] { return running_ >= count; }));
    }
    int Running() {
        std::lock_guard lock(mutex_);
        return running_;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    bool released_ = false;
};

// No thread before a connection needs one; each held connection gets its own up to the
// limit, and the ones beyond it wait (and are served) instead of starting more.
TEST(GrowingThreadPool, StartsThreadsAsConnectionsNeedThemUpToTheLimit) {
    GrowingThreadPool pool(3);
    EXPECT_EQ(pool.Started(), 0U);
    HeldJobs held;
    for (int i = 0; i < 5; ++i) {
        pool.enqueue(held.Job());
    }
    held.WaitRunning(3);
    EXPECT_EQ(pool.Started(), 3U);
    EXPECT_EQ(held.Running(), 3);
    held.Release();
    held.WaitRunning(5);
    pool.shutdown();
    EXPECT_EQ(held.Running(), 5);
}

// Jobs one after another reuse the idle thread.
TEST(GrowingThreadPool, SequentialJobsShareOneThread) {
    GrowingThreadPool pool(8);
    std::atomic<int> done{0};
    for (int i = 0; i < 20; ++i) {
        pool.enqueue([&done] { ++done; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (done.load() <= i && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(done.load(), 20);
    EXPECT_LE(pool.Started(), 2U);
}

}  // namespace
}  // namespace localserver
