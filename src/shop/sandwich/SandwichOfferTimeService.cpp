/*
 * Works out which weekly window the clock is in, raises the activity event and sleeps until that
 * window ends. Initialize starts the loop, and a debug clock change cancels it and starts another.
 * Check updates the state that IsOfferActive and GetOfferSecondsLeft read, so both describe the
 * window found by the last check.
 */
#include "shop/sandwich/SandwichOfferTimeService.h"

#include <exception>

#include "config/time/IDebugTimeService.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/config/ITimeService.h"

namespace game {
namespace {

struct WindowRange {
    engine::DayOfWeek start;
    engine::DayOfWeek end;
    bool active;
};

// Each row ends on the day the next one starts and the last leads back to Monday, so the rows
// cover the whole week. Keep it that way when editing: a gap sends Check to its error path, and
// where rows overlap the first match wins.
constexpr WindowRange kSandwichRanges[] = {
    {engine::DayOfWeek::Monday, engine::DayOfWeek::Wednesday, false},
    {engine::DayOfWeek::Wednesday, engine::DayOfWeek::Friday, true},
    {engine::DayOfWeek::Friday, engine::DayOfWeek::Saturday, false},
    {engine::DayOfWeek::Saturday, engine::DayOfWeek::Monday, true},
};
constexpr int kBoundaryHour = 0;
constexpr int kBoundaryMinute = 1;

}  // namespace

SandwichOfferTimeService::SandwichOfferTimeService(ITimeService& timeService,
                                                   IDebugTimeService& debugTimeService)
    : time_(timeService),
      debugTimeChanged_(debugTimeService.OnDebugTimeChanged(), [this] { Restart(); }) {
    // Initialize starts the loop only if a source exists, so it is made here; after Dispose there
    // is none and Initialize does nothing.
    cancellation_.emplace();
}

SandwichOfferTimeService::~SandwichOfferTimeService() {
    Dispose();
}

void SandwichOfferTimeService::Initialize() {
    if (cancellation_) {
        Loop(cancellation_->Token()).Forget();
    }
}

// The old source is cancelled before it is replaced, so the earlier loop ends and two loops don't
// raise the event side by side.
void SandwichOfferTimeService::Restart() {
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
    }
    cancellation_.emplace();
    Loop(cancellation_->Token()).Forget();
}

// Can be called twice, as the destructor calls it too: the second call finds no source. The debug
// clock subscription goes first so that Restart can't start a new loop afterwards.
void SandwichOfferTimeService::Dispose() {
    debugTimeChanged_.Reset();
    if (cancellation_) {
        cancellation_->Cancel();
        cancellation_->Dispose();
        cancellation_.reset();
    }
}

double SandwichOfferTimeService::Check() {
    const engine::DateTime now = time_.Now();
    for (const WindowRange& range : kSandwichRanges) {
        if (!time_.IsInDayOfWeekRange(now, range.start, kBoundaryHour, kBoundaryMinute, range.end,
                                      kBoundaryHour, kBoundaryMinute)) {
            continue;
        }
        // Both fields are set before the event is raised, because its handlers ask back: the type
        // service reads IsOfferActive and GetOfferSecondsLeft while handling it.
        nextResetDay_ = range.end;
        active_ = range.active;
        activityChanged_.Raise(active_);
        const engine::DateTime next =
            time_.GetNextTimeForDay(now, range.end, kBoundaryHour, kBoundaryMinute);
        // On Thursday at 00:01 the Wednesday to Friday row matches, the next boundary is Friday
        // 00:01 and the result is 86400 seconds.
        return (next - now).TotalSeconds();
    }
    engine::log::Error("SandwichOfferTimeService: is in unexpected time range");
    // With active_ false GetOfferSecondsLeft gives 0, whatever day an earlier check left in
    // nextResetDay_.
    active_ = false;
    activityChanged_.Raise(false);
    return kUnexpectedRangeRetrySeconds;
}

engine::Task<void> SandwichOfferTimeService::Loop(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const double wait = Check();
        try {
            if (wait > 0.0) {
                co_await engine::DelayRealtime(wait, token);
            } else {
                // Without a positive wait the loop still gives up the frame, otherwise it would
                // check again and again without letting anything else run.
                co_await engine::NextFrame(token);
            }
        } catch (const engine::OperationCanceledError&) {
            co_return;
        }
    }
}

// Computed from the clock on each call, so it counts down between checks; the result is in whole
// seconds, and 0 outside an active window or before the first check.
std::int64_t SandwichOfferTimeService::GetOfferSecondsLeft() {
    if (!active_ || !nextResetDay_) {
        return 0;
    }
    const engine::DateTime now = time_.Now();
    const engine::DateTime end =
        time_.GetNextTimeForDay(now, *nextResetDay_, kBoundaryHour, kBoundaryMinute);
    return end.ToUnixSeconds() - now.ToUnixSeconds();
}

}  // namespace game
