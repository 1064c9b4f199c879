#pragma once

#include <cstdint>

#include "engine/format/TimeSpan.h"

namespace game {

class ITimeService;

// The clock of a refill granted at every reset boundary of a period of whole days: the stored
// time of the last reset (unix seconds, 0 for none) is owned and saved by the caller.
class ResetPeriodClock {
public:
    // Names used in the log lines: "<logTag> <field> ... the <clock> clock restarts".
    struct Names {
        const char* logTag;
        const char* field;
        const char* clock;
    };

    ResetPeriodClock(ITimeService& timeService, Names names)
        : timeService_(timeService), names_(names) {}

    int PeriodDays() const { return periodDays_; }
    void SetPeriodDays(int days) { periodDays_ = days; }

    // A stored time that is no date or lies more than a period ahead is set to 0 (logged).
    void DropInvalid(std::int64_t& stored) const;
    engine::TimeSpan TimeUntilReset(std::int64_t stored) const;
    // Days since the stored time, rounded half to even (negative for a time ahead).
    int DaysPassed(std::int64_t stored) const;
    // The time to store for a reset that came secondsLate after its boundary.
    std::int64_t ResetTimeFor(std::int64_t secondsLate) const;
    // Whole seconds past the boundary, from what TimeUntilReset said at the reset.
    static std::int64_t SecondsLate(engine::TimeSpan timeToNext);

private:
    ITimeService& timeService_;
    Names names_;
    int periodDays_ = 1;
};

}  // namespace game
