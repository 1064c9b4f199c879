/*
 * Drives nested coroutines as one routine. Start wraps the root frame in a RoutineRecord and calls
 * Step, which resumes the innermost frame until Follow finds something to wait for outside the
 * routine. The record is then held by a RoutineWaiter given to the scheduler or by a task's
 * completion callback, and either one calls Step again when its wait is over. The runner holds
 * only weak references, so a record nothing waits on is freed along with its frames. Stop may
 * arrive while a frame is executing, in which case Step destroys the frames once control is back.
 */
#include "engine/tasks/RoutineRunner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

namespace detail {

// One started routine: the stack of frames from the outermost routine to the innermost
// nested one. Whatever the routine waits on holds the record; the runner only watches it.
class RoutineRecord {
public:
    RoutineRecord(Routine::Handle root, LifetimeWatch owner, const void* key)
        : frames_{root}, owner_(owner), key_(key) {}
    ~RoutineRecord() { DestroyFrames(); }
    RoutineRecord(const RoutineRecord&) = delete;
    RoutineRecord& operator=(const RoutineRecord&) = delete;

    const void* Key() const { return key_; }
    bool Running() const { return !frames_.empty() && !stopRequested_; }
    bool OwnerExpired() const { return owner_.Expired(); }

    void Stop() {
        stopRequested_ = true;
        // A frame that is executing must not be destroyed; Step does it after the frame has
        // suspended.
        if (!stepping_) {
            DestroyFrames();
        }
    }

    // Resumes the innermost frame and goes on until the routine waits or ends.
    static void Step(const std::shared_ptr<RoutineRecord>& self);

private:
    // Returns true when the routine now waits on something outside.
    bool Follow(const std::shared_ptr<RoutineRecord>& self, Routine::Instruction instruction);
    // Only marks the record: it is called from within Step, which destroys the frames on its way
    // out.
    void Fail(const std::exception_ptr& error) {
        log::Error("A routine failed: " + DescribeError(error));
        stopRequested_ = true;
    }
    void DestroyFrames() {
        while (!frames_.empty()) {
            // Innermost first, since a nested routine may refer to locals of the one that yielded
            // it. Popped before destroy, so code run by a local's destructor finds no dying frame
            // in the list.
            Routine::Handle innermost = frames_.back();
            frames_.pop_back();
            innermost.destroy();
        }
    }

    std::vector<Routine::Handle> frames_;
    LifetimeWatch owner_;
    const void* key_;
    bool stepping_ = false;
    bool stopRequested_ = false;
};

namespace {

class RoutineWaiter final : public Waiter {
public:
    RoutineWaiter(Wait wait, std::shared_ptr<RoutineRecord> record)
        : wait_(std::move(wait)), record_(std::move(record)) {}

    // Returns true whenever this wait is over, whether the routine was resumed or ended. A further
    // wait of the routine gets a waiter of its own.
    bool Poll() override {
        if (!record_->Running()) {
            return true;
        }
        if (record_->OwnerExpired() || wait_.Token().IsCancellationRequested()) {
            record_->Stop();
            return true;
        }
        bool due = false;
        try {
            due = wait_.IsDue();
        } catch (...) {
            log::Error("A routine's wait failed: " + DescribeError(std::current_exception()));
            record_->Stop();
            return true;
        }
        if (due) {
            RoutineRecord::Step(record_);
        }
        return due;
    }

private:
    Wait wait_;
    std::shared_ptr<RoutineRecord> record_;
};

}  // namespace

void RoutineRecord::Step(const std::shared_ptr<RoutineRecord>& self) {
    RoutineRecord& record = *self;
    // A task's callback can still arrive after Stop, when the frames are already gone.
    if (!record.Running()) {
        return;
    }
    if (record.OwnerExpired()) {
        record.Stop();
        return;
    }
    record.stepping_ = true;
    bool waiting = false;
    // One call can pass through several frames: an outer routine yields a child, the child runs to
    // its end and is popped, and the outer one resumes, all without returning to the scheduler.
    while (!waiting && !record.frames_.empty() && !record.stopRequested_) {
        Routine::Handle innermost = record.frames_.back();
        innermost.resume();
        if (record.stopRequested_) {
            break;
        }
        if (innermost.done()) {
            if (innermost.promise().Error()) {
                record.Fail(innermost.promise().Error());
                break;
            }
            record.frames_.pop_back();
            innermost.destroy();
            continue;  // the enclosing routine goes on at once
        }
        waiting = record.Follow(self, innermost.promise().TakeInstruction());
    }
    record.stepping_ = false;
    if (record.stopRequested_) {
        record.DestroyFrames();
    }
}

bool RoutineRecord::Follow(const std::shared_ptr<RoutineRecord>& self,
                           Routine::Instruction instruction) {
    if (auto* child = std::get_if<Routine::Handle>(&instruction)) {
        if (*child) {
            frames_.push_back(*child);  // its first step runs next
        }
        return false;
    }
    if (auto* task = std::get_if<std::shared_ptr<StateBase>>(&instruction)) {
        if (!*task || (*task)->IsDone()) {
            return false;
        }
        (*task)->OnFinished([self] { Step(self); });
        return true;
    }
    if (auto* wait = std::get_if<Wait>(&instruction)) {
        if (wait->Token().IsCancellationRequested()) {
            // Ends the routine without a logged error; true only leaves Step's loop, after which
            // the frames are destroyed.
            stopRequested_ = true;
            return true;
        }
        // A condition that already holds lets the routine go on in the same step; other kinds
        // always go to the scheduler.
        if (wait->GetKind() == Wait::Kind::Condition) {
            try {
                if (wait->IsDue()) {
                    return false;
                }
            } catch (...) {
                Fail(std::current_exception());
                return true;
            }
        }
        // Read before the wait is moved from, as the order in which arguments are evaluated is not
        // fixed.
        const WaitPhase phase = wait->Phase();
        TaskScheduler::Current().AddWaiter(phase,
                                           std::make_unique<RoutineWaiter>(std::move(*wait), self));
        return true;
    }
    return false;
}

}  // namespace detail

RoutineRunner::~RoutineRunner() {
    StopAll();
}

RoutineRunner& RoutineRunner::Current() {
    // Never deleted, so its destructor does not stop routines during static destruction at exit.
    static RoutineRunner* runner = new RoutineRunner();
    return *runner;
}

RoutineHandle RoutineRunner::Start(Routine routine, LifetimeWatch owner, const void* ownerKey) {
    Routine::Handle root = routine.Release();
    if (!root) {
        return {};
    }
    // Made before the owner check, because Release left this function owning the frame; the record
    // destroys it on the early return.
    auto record = std::make_shared<detail::RoutineRecord>(root, owner, ownerKey);
    if (owner.Expired()) {
        return {};
    }
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const auto& weak) { return weak.expired(); }),
                   records_.end());
    // Listed before the first step, so StopAll called from inside that step reaches this routine
    // too.
    records_.push_back(record);
    detail::RoutineRecord::Step(record);
    return RoutineHandle(record);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto record = handle.record_.lock()) {
        record->Stop();
    }
}

void RoutineRunner::StopAll(const void* ownerKey) {
    if (!ownerKey) {
        return;
    }
    for (const auto& record : Live()) {
        if (record->Key() == ownerKey) {
            record->Stop();
        }
    }
}

void RoutineRunner::StopAll() {
    for (const auto& record : Live()) {
        record->Stop();
    }
}

bool RoutineRunner::IsRunning(const RoutineHandle& handle) const {
    auto record = handle.record_.lock();
    return record && record->Running();
}

std::size_t RoutineRunner::RunningCount() const {
    std::size_t count = 0;
    for (const auto& record : Live()) {
        count += record->Running() ? 1 : 0;
    }
    return count;
}

// Hands out strong copies, so destructors run by a Stop may start routines and change `records_`
// while a caller iterates.
std::vector<std::shared_ptr<detail::RoutineRecord>> RoutineRunner::Live() const {
    std::vector<std::shared_ptr<detail::RoutineRecord>> live;
    for (const auto& weak : records_) {
        if (auto record = weak.lock()) {
            live.push_back(std::move(record));
        }
    }
    return live;
}

}  // namespace engine
