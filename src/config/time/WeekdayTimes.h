#pragma once

#include "engine/format/DateTime.h"

// Times of day on days of the week, around a given moment.
namespace game::WeekdayTimes {

// The target day within three days before or after now, at hour:minute.
engine::DateTime Closest(engine::DateTime now, engine::DayOfWeek target, int hour, int minute);
// The target day at hour:minute, today or later in the week; on the target day itself today's
// time even when it has passed.
engine::DateTime Next(engine::DateTime now, engine::DayOfWeek target, int hour, int minute);
// Start and end are the closest such days; an end before the start lies a week later.
bool InRange(engine::DateTime now, engine::DayOfWeek startDay, int startHour, int startMinute,
             engine::DayOfWeek endDay, int endHour, int endMinute);

}  // namespace game::WeekdayTimes
