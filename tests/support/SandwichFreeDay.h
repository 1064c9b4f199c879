#pragma once

namespace test_support {

// The shift, in whole days ahead (plus two minutes in Monday's first two), that puts `now` (Unix
// seconds) on the coming Monday (today when it is one): the weekly sandwich window is closed
// from Monday 00:01 to Wednesday 00:01, so a run on the shifted clock never meets the offer
// because of the weekday it happens to run on. Ahead, never back: the backend's sessions
// must not begin before the moment they are checked against.
inline long long ShiftToSandwichFreeDay(long long now) {
    constexpr long long kDay = 86'400;
    const long long weekday = (now / kDay + 4) % 7;  // 1970-01-01 was a Thursday
    const long long daysToMonday = (8 - weekday) % 7;
    const long long intoTheDay = now % kDay < 120 ? 120 : 0;
    return daysToMonday * kDay + intoTheDay;
}

}  // namespace test_support
