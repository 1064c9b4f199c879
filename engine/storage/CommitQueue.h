#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/storage/StorageResult.h"
#include "engine/storage/WriteBatch.h"

namespace engine {

// Runs writes on one worker thread, in the order they were queued. Batches that queued up while
// the worker was busy are committed together: one transaction, one sync. The worker starts
// with the first job; destruction waits for every queued job.
class CommitQueue {
public:
    using Commit = std::function<StorageResult(const WriteBatch&)>;
    // Called on the worker with the result of the transaction that held the batch.
    using Done = std::function<void(const StorageResult&)>;

    explicit CommitQueue(Commit commit) : commit_(std::move(commit)) {}
    ~CommitQueue();
    CommitQueue(const CommitQueue&) = delete;
    CommitQueue& operator=(const CommitQueue&) = delete;

    void Push(WriteBatch batch, Done done);
    // Upkeep that runs between commits (a checkpoint, say).
    void PushTask(std::function<void()> task);
    // Returns once every job queued before the call has run.
    void WaitIdle();

private:
    struct Job {
        WriteBatch batch;
        Done done;
        std::function<void()> task;
    };

    void Enqueue(Job job);
    void Run();
    // Takes the front job, or the front run of batches merged into one.
    std::deque<Job> TakeNext();

    Commit commit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
