#pragma once

namespace test_support {

// The weekly sandwich window is closed from Monday 00:01 to Wednesday 00:01: a run whose clock
// stands on a Monday never meets the offer because of the weekday it happens to run on. These
// give the shift from `now` (Unix seconds) to the same time of day on a Monday (two minutes
// later in Monday's first two, which still belong to the weekend's window).
inline long long SandwichFreeTimeOfDay(long long now) {
    return now % 86'400 < 120 ? 120 : 0;
}

// To the coming Monday (today when it is one). The app's runs go ahead, never back: the
// backend refuses a session that begins after the moment it is checked against.
inline long long ShiftAheadToSandwichFreeDay(long long now) {
    constexpr long long kDay = 86'400;
    const long long weekday = (now / kDay + 4) % 7;  // 1970-01-01 was a Thursday
    return (8 - weekday) % 7 * kDay + SandwichFreeTimeOfDay(now);
}

// To the last Monday (today when it is one). The device clock of the flow's sessions goes
// back: their cloud records must not look newer than the ones they start with.
inline long long ShiftBackToSandwichFreeDay(long long now) {
    constexpr long long kDay = 86'400;
    const long long weekday = (now / kDay + 4) % 7;
    return -((weekday + 6) % 7) * kDay + SandwichFreeTimeOfDay(now);
}

}  // namespace test_support
