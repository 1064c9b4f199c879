/*
 * Turns a weekday and a time of day into a date near now by shifting now by a difference of day
 * numbers; the range test builds on two such dates.
 */
#include "config/time/WeekdayTimes.h"

namespace game::WeekdayTimes {
namespace {

int DaysFrom(engine::DateTime now, engine::DayOfWeek target) {
    return static_cast<int>(target) - static_cast<int>(now.DayOfWeek());
}

engine::DateTime At(engine::DateTime day, int hour, int minute) {
    return day.Date() + engine::TimeSpan(0, hour, minute, 0);
}

}  // namespace

engine::DateTime Closest(engine::DateTime now, engine::DayOfWeek target, int hour, int minute) {
    int days = DaysFrom(now, target);
    // The difference runs from -6 to 6 and is folded into -3 to 3: 5 becomes -2, and -4 becomes 3.
    if (days >= 4) {
        days -= 7;
    }
    if (days < -3) {
        days += 7;
    }
    return At(now.AddDays(days), hour, minute);
}

engine::DateTime Next(engine::DateTime now, engine::DayOfWeek target, int hour, int minute) {
    // Adding 7 before the remainder keeps it from going negative: -2 gives 5.
    return At(now, hour, minute).AddDays((DaysFrom(now, target) + 7) % 7);
}

bool InRange(engine::DateTime now, engine::DayOfWeek startDay, int startHour, int startMinute,
             engine::DayOfWeek endDay, int endHour, int endMinute) {
    const engine::DateTime start = Closest(now, startDay, startHour, startMinute);
    engine::DateTime end = Closest(now, endDay, endHour, endMinute);
    if (end < start) {
        end = end.AddDays(7);
    }
    // The end moment itself is outside the range.
    return start <= now && now < end;
}

}  // namespace game::WeekdayTimes
