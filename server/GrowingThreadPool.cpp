/*
 * Runs queued jobs on worker threads that enqueue starts on demand up to the limit. Jobs, the idle
 * count and the stopping flag share one mutex, and workers sleep on wake_ until there is a job or
 * a stop.
 */
#include "server/GrowingThreadPool.h"

#include <utility>

namespace localserver {

GrowingThreadPool::~GrowingThreadPool() {
    shutdown();
}

void GrowingThreadPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A notified worker counts as idle until it wakes, so the queue length is compared: 2 jobs
        // with 1 idle worker start another.
        if (jobs_.size() > idle_ && threads_.size() < limit_) {
            threads_.emplace_back([this] { Work(); });
        }
    }
    wake_.notify_one();
}

void GrowingThreadPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Joining happens outside the lock, which workers need to finish. The emptied list lets
        // the destructor call this again harmlessly.
        threads = std::move(threads_);
    }
    wake_.notify_all();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

std::size_t GrowingThreadPool::Started() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void GrowingThreadPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) {
            return;  // stopping, and nothing left to serve
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace localserver
