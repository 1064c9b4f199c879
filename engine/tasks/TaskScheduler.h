#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/tasks/TaskState.h"

namespace engine {

namespace detail {

enum class WaitPhase { Fixed, Update, LateUpdate, EndOfFrame };

// A pending wait (a task's or a routine's). Polled once per pass of its phase; Poll returns
// true when the waiter is finished and can be dropped.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual bool Poll() = 0;
};

}  // namespace detail

// Runs everything that waits on the main loop: task waits, routine steps, queued task
// continuations and work posted from other threads. There is one per process; the frame
// loop drives it in this order each frame:
//
//   Time::BeginFrame(dt)
//   each due fixed step: Time::BeginFixedStep(), fixed updates and physics,
//                        RunFixedPhase(), Time::EndFixedStep()
//   component updates and ticks
//   RunUpdatePhase()
//   late updates
//   RunLateUpdatePhase()
//   presentation
//   RunEndOfFramePhase()
//
// Each phase polls its waits in the order they were registered, then drains the continuation
// queue until it is empty (so a chain of finished tasks completes within the phase). A wait
// added while its phase is being polled is first polled in the next pass of that phase. The
// update phase first runs the work posted since the previous update phase.
//
//   RunFixedPhase       waits for the next fixed step
//   RunUpdatePhase      posted work; next-frame waits (due in the first update phase of a later
//                       frame than the one they were made in); scaled and real-time delays
//                       (due once Time::TimeSinceStart / RealtimeSinceStartup reach their end);
//                       wait-until / wait-while predicates (polled once per pass)
//   RunLateUpdatePhase  waits for the end of the next late update
//   RunEndOfFramePhase  waits for the end of the frame
//
// Everything except Post is main-thread only. Do not call Reset from inside a task or routine.
class TaskScheduler {
public:
    static TaskScheduler& Current();

    void RunFixedPhase();
    void RunUpdatePhase();
    void RunLateUpdatePhase();
    void RunEndOfFramePhase();
    // Drains queued continuations without polling any wait.
    void RunContinuations();

    // Thread-safe: `work` runs on the main loop in the next update phase. A throwing work item
    // is logged and the rest still run.
    void Post(std::function<void()> work);

    // Destroys every pending wait, queued continuation and posted item without running them:
    // suspended coroutines are destroyed (their locals unwind), never resumed. For tests and
    // shutdown.
    void Reset();

    std::size_t PendingWaitCount() const;
    std::size_t QueuedContinuationCount() const { return ready_.size(); }

    // Engine-internal.
    void AddWaiter(detail::WaitPhase phase, std::unique_ptr<detail::Waiter> waiter);
    void Enqueue(std::vector<detail::Continuation>& continuations);

    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

private:
    TaskScheduler() = default;
    void RunPhase(detail::WaitPhase phase);
    void RunPosted();

    using WaiterList = std::vector<std::unique_ptr<detail::Waiter>>;
    std::array<WaiterList, 4> waiters_;
    std::deque<detail::Continuation> ready_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
