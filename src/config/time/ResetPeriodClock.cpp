/*
 * Checks, measures and produces the reset time that a caller stores, taking the current time and
 * the period boundaries from timeService_. Nothing is cached here, so the clock and periodDays_
 * are read anew at the call.
 */
#include "config/time/ResetPeriodClock.h"

#include <cmath>
#include <string>

#include "config/balance/BalanceMath.h"
#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "foundation/contracts/config/ITimeService.h"

namespace game {

void ResetPeriodClock::DropInvalid(std::int64_t& stored) const {
    if (stored == 0) {
        return;
    }
    // Widened to 64 bits before the multiplication, which would overflow a 32-bit int from 24,856
    // days on.
    const std::int64_t latest =
        timeService_.Now().ToUnixSeconds() + std::int64_t{periodDays_} * 86'400;
    if (stored >= engine::DateTime::MinValue().ToUnixSeconds() && stored <= latest) {
        return;
    }
    engine::log::Error(std::string(names_.logTag) + " " + names_.field + " " +
                       std::to_string(stored) + " is no date or more than a period ahead; the " +
                       names_.clock + " clock restarts");
    stored = 0;
}

engine::TimeSpan ResetPeriodClock::TimeUntilReset(std::int64_t stored) const {
    return timeService_.GetTimeUntilReset(periodDays_, engine::DateTime::FromUnixSeconds(stored));
}

int ResetPeriodClock::DaysPassed(std::int64_t stored) const {
    const double days =
        (timeService_.Now() - engine::DateTime::FromUnixSeconds(stored)).TotalDays();
    // So 2.5 days give 2 and 3.5 days give 4.
    return balance::RoundHalfEven(static_cast<float>(days));
}

std::int64_t ResetPeriodClock::ResetTimeFor(std::int64_t secondsLate) const {
    return timeService_.Now().ToUnixSeconds() - secondsLate;
}

std::int64_t ResetPeriodClock::SecondsLate(engine::TimeSpan timeToNext) {
    // The sign is dropped and the fraction cut: -90.7 seconds give 90.
    return static_cast<std::int64_t>(std::trunc(std::abs(timeToNext.TotalSeconds())));
}

}  // namespace game
