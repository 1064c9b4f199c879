/*
 * Send gives each request an id, files its completion in waiting_ and queues a job. A worker takes
 * the job, claims its id with the supervisor, performs the transfer and posts the response to the
 * main loop, where the waiting entry is removed and its task finished. Whichever removes that
 * entry first, the posted result or a cancel, decides how the task ends. queueMutex_ guards the
 * queue, the idle and running counts and stopping_; waiting_, nextId_ and deadline_ are used on
 * the main thread without a lock.
 */
#include "engine/http/HttpClient.h"

#include <algorithm>

#include "engine/http/HttpTransfer.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

// At least one worker is allowed: with a limit of 0 no thread would start and queued requests
// would never finish.
HttpClient::HttpClient(HttpClientOptions options)
    : workerLimit_(static_cast<std::size_t>(std::max(1, options.workerThreads))) {}

HttpClient::~HttpClient() {
    // Aborting first keeps the joins short, since a worker may be blocked inside a transfer.
    CancelAll();
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queueWake_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken cancellation) {
    TaskCompletionSource<HttpResponse> completion;
    if (cancellation.IsCancellationRequested()) {
        completion.TrySetCancelled();
        return completion.GetTask();
    }
    const std::uint64_t id = nextId_++;
    auto& pending = waiting_->requests.emplace(id, Pending{completion, {}}).first->second;
    // Registered after the entry is stored, because Cancel looks the request up by id.
    pending.registration = cancellation.Register([this, id] { Cancel(id); });
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back({id, std::move(request), deadline_});
        // Workers start as transfers need them: a run mostly sends one at a time, and each
        // thread (with its connection) costs its start-up whether used or not.
        if (queue_.size() > idleWorkers_ && workers_.size() < workerLimit_) {
            // With one idle worker a first queued job starts no thread (1 > 1 is false), but a
            // second one queued before that worker wakes does (2 > 1).
            workers_.emplace_back([this] { Work(); });
        }
    }
    queueWake_.notify_one();
    return completion.GetTask();
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    // Runs on the calling thread, outside the queue and running_, so WaitUntilIdle does not count
    // it.
    Job job{nextId_++, request, deadline_};
    supervisor_.Claim(job.id);
    return Perform(job, supervisor_, blockingConnections_);
}

void HttpClient::LimitRequestsUntil(std::optional<TransferSupervisor::Clock::time_point> deadline) {
    deadline_ = deadline;
}

HttpResponse HttpClient::Perform(Job& job, TransferSupervisor& supervisor,
                                 HttpConnections& connections) {
    if (job.deadline) {
        // The cast rounds toward zero, so 0.4 ms left counts as 0 and fails below; with 1200 ms
        // left, a 30000 ms time-out becomes 1200 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            *job.deadline - TransferSupervisor::Clock::now());
        if (left.count() <= 0) {
            return HttpResponse::TransportFailure(
                HttpError::TimedOut, "timed out: the time allowed for it had run out before it");
        }
        job.request.timeout = std::min(job.request.timeout, left);
    }
    return PerformTransfer(job.request, supervisor, job.id, connections);
}

void HttpClient::Work() {
    // Closed when the worker ends, so the server is not left holding them open.
    HttpConnections connections;
    while (true) {
        Job job;
        {
            std::unique_lock lock(queueMutex_);
            ++idleWorkers_;
            queueWake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            --idleWorkers_;
            if (stopping_) {
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
            // Claimed and counted under the same lock as the pop: Cancel finds the job either in
            // the queue or at the supervisor, and WaitUntilIdle cannot see an empty queue with
            // this job uncounted.
            supervisor_.Claim(job.id);
            ++running_;
        }
        HttpResponse response = Perform(job, supervisor_, connections);
        // Posted before running_ drops, so once WaitUntilIdle returns true the results are already
        // with the scheduler. The callback shares waiting_ instead of using `this`, so it can
        // still run after the client is destroyed.
        TaskScheduler::Current().Post(
            [waiting = waiting_, id = job.id, response = std::move(response)]() mutable {
                const auto it = waiting->requests.find(id);
                if (it == waiting->requests.end()) {
                    return;  // cancelled meanwhile
                }
                auto completion = it->second.completion;
                waiting->requests.erase(it);
                completion.TrySetResult(std::move(response));
            });
        {
            std::lock_guard lock(queueMutex_);
            --running_;
        }
        idleWake_.notify_all();
    }
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(queueMutex_);
    return idleWake_.wait_for(lock, bound, [this] { return queue_.empty() && running_ == 0; });
}

bool HttpClient::Unqueue(std::uint64_t id) {
    std::lock_guard lock(queueMutex_);
    const auto it =
        std::find_if(queue_.begin(), queue_.end(), [id](const Job& job) { return job.id == id; });
    if (it == queue_.end()) {
        return false;
    }
    queue_.erase(it);
    return true;
}

void HttpClient::Cancel(std::uint64_t id) {
    // A job still queued never reached the supervisor; once a worker has it, only an abort can end
    // it early.
    if (!Unqueue(id)) {
        supervisor_.Abort(id);
    }
    const auto it = waiting_->requests.find(id);
    if (it == waiting_->requests.end()) {
        return;
    }
    auto completion = it->second.completion;
    waiting_->requests.erase(it);
    completion.TrySetCancelled();
}

void HttpClient::CancelAll() {
    {
        std::lock_guard lock(queueMutex_);
        // Emptied before AbortAll, so no worker can claim a leftover job after the abort has
        // passed.
        queue_.clear();
    }
    idleWake_.notify_all();
    supervisor_.AbortAll();
    // Moved out first, so that code run by a completion can call Send or Cancel without changing
    // the map being looped over.
    auto requests = std::move(waiting_->requests);
    waiting_->requests.clear();
    for (auto& [id, pending] : requests) {
        pending.completion.TrySetCancelled();
    }
}

}  // namespace engine
