/*
 * Keeps one list of waiters per phase and one queue of continuations shared by them all. A poll
 * that finishes a task does not resume its awaiters: the task's state hands them to Enqueue, and
 * RunContinuations resumes them once the polling is over. Posted work has its own mutex-guarded
 * list, which the update phase empties before it polls.
 */
#include "engine/tasks/TaskScheduler.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace detail {

void EnqueueContinuations(std::vector<Continuation>& continuations) {
    TaskScheduler::Current().Enqueue(continuations);
}

// Rethrowing is how the stored error's text is reached; null is handled first because
// std::rethrow_exception must not be given one.
std::string DescribeError(const std::exception_ptr& error) {
    if (!error) {
        return "no error";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

void LogUnobservedError(const std::exception_ptr& error) {
    log::Error("Unobserved task error: " + DescribeError(error));
}

}  // namespace detail

namespace {

template <typename Work>
void RunLogged(Work& work, const char* what) {
    try {
        work();
    } catch (const std::exception& error) {
        log::Error(std::string(what) + " failed: " + error.what());
    } catch (...) {
        log::Error(std::string(what) + " failed with an unknown error");
    }
}

}  // namespace

TaskScheduler& TaskScheduler::Current() {
    // Never destroyed: finishing tasks may still reach it while other statics go away.
    static TaskScheduler* scheduler = new TaskScheduler();
    return *scheduler;
}

void TaskScheduler::RunFixedPhase() {
    RunPhase(detail::WaitPhase::Fixed);
}

void TaskScheduler::RunUpdatePhase() {
    RunPosted();
    RunPhase(detail::WaitPhase::Update);
}

void TaskScheduler::RunLateUpdatePhase() {
    RunPhase(detail::WaitPhase::LateUpdate);
}
void TaskScheduler::RunEndOfFramePhase() {
    RunPhase(detail::WaitPhase::EndOfFrame);
}

void TaskScheduler::RunContinuations() {
    while (!ready_.empty()) {
        detail::Continuation next = std::move(ready_.front());
        // Removed before it runs, as running it may push to ready_; the loop reaches those entries
        // in the same drain.
        ready_.pop_front();
        auto run = [&next] { next.Run(); };
        RunLogged(run, "A task continuation");
    }
}

void TaskScheduler::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void TaskScheduler::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        // Taken under the lock but run outside it, so an item may call Post without deadlocking;
        // what it posts waits for the next update phase.
        batch.swap(posted_);
    }
    for (auto& work : batch) {
        RunLogged(work, "Posted work");
    }
}

void TaskScheduler::RunPhase(detail::WaitPhase phase) {
    WaiterList& list = waiters_[static_cast<std::size_t>(phase)];
    // Polling may add to this very list, so the waiters are moved out first. If A, B and C are
    // waiting, A adds D and B finishes, the list ends as A, C, D.
    WaiterList pass = std::move(list);
    list.clear();
    WaiterList kept;
    kept.reserve(pass.size());
    for (auto& waiter : pass) {
        // Stays true when Poll throws, so a throwing waiter is logged once and dropped.
        bool finished = true;
        auto poll = [&] { finished = waiter->Poll(); };
        RunLogged(poll, "A wait");
        if (!finished) {
            kept.push_back(std::move(waiter));
        }
    }
    // Waits added during the pass go after the ones that were already waiting.
    for (auto& added : list) {
        kept.push_back(std::move(added));
    }
    list = std::move(kept);
    RunContinuations();
}

// With coroutine A on a wait and B awaiting A, the first round drops the waiter and then A, whose
// abandoned task queues B; the second destroys B, and the third finds nothing and ends the loop.
void TaskScheduler::Reset() {
    bool busy = true;
    while (busy) {
        busy = false;
        for (auto& list : waiters_) {
            WaiterList dropped = std::move(list);
            list.clear();
            busy = busy || !dropped.empty();
        }
        std::deque<detail::Continuation> queued = std::move(ready_);
        ready_.clear();
        std::vector<std::function<void()>> posted;
        {
            std::lock_guard lock(postedMutex_);
            posted.swap(posted_);
        }
        busy = busy || !queued.empty() || !posted.empty();
        // Leaving scope destroys them; that may queue or register more, hence the loop.
    }
}

std::size_t TaskScheduler::PendingWaitCount() const {
    std::size_t count = 0;
    for (const auto& list : waiters_) {
        count += list.size();
    }
    return count;
}

void TaskScheduler::AddWaiter(detail::WaitPhase phase, std::unique_ptr<detail::Waiter> waiter) {
    waiters_[static_cast<std::size_t>(phase)].push_back(std::move(waiter));
}

void TaskScheduler::Enqueue(std::vector<detail::Continuation>& continuations) {
    for (auto& continuation : continuations) {
        ready_.push_back(std::move(continuation));
    }
    continuations.clear();
}

}  // namespace engine
