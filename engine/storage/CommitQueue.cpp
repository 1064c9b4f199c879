/*
 * Hands jobs from callers to one worker thread through jobs_, guarded by mutex_. Enqueue starts
 * the worker with the first job; Run then sleeps on wake_, takes the front task or run of batches,
 * works with the mutex released and signals idle_ once the queue is empty.
 */
#include "engine/storage/CommitQueue.h"

#include <utility>

namespace engine {

CommitQueue::~CommitQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void CommitQueue::Push(WriteBatch batch, Done done) {
    Enqueue({std::move(batch), std::move(done), {}});
}

void CommitQueue::PushTask(std::function<void()> task) {
    Enqueue({{}, {}, std::move(task)});
}

void CommitQueue::Enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void CommitQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers jobs already taken out of jobs_ but still running. A job that called this
    // itself would wait forever.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// Needs mutex_ held and at least one job queued. With batches A and B, a task, then batch C
// queued, three calls take A and B, the task, and C.
std::deque<CommitQueue::Job> CommitQueue::TakeNext() {
    std::deque<Job> taken;
    taken.push_back(std::move(jobs_.front()));
    jobs_.pop_front();
    if (taken.front().task) {
        return taken;
    }
    while (!jobs_.empty() && !jobs_.front().task) {
        taken.push_back(std::move(jobs_.front()));
        jobs_.pop_front();
    }
    return taken;
}

void CommitQueue::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;  // stopping, and nothing left to write
        }
        std::deque<Job> taken = TakeNext();
        busy_ = true;
        lock.unlock();
        if (taken.front().task) {
            taken.front().task();
        } else {
            WriteBatch merged = std::move(taken.front().batch);
            for (std::size_t i = 1; i < taken.size(); ++i) {
                merged.Append(std::move(taken[i].batch));
            }
            const StorageResult result = commit_(merged);
            // The one result goes to each batch's callback while busy_ is still set, so WaitIdle
            // returns only after the callbacks.
            for (const Job& job : taken) {
                if (job.done) {
                    job.done(result);
                }
            }
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace engine
