#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::skip_timer {

// Seconds left on a timer started at the stored text; an unreadable start counts as done.
int SecondsLeft(std::string_view startTime, int duration);
bool Readable(std::string_view startTime);
// The start moved back by the skipped seconds, in the stored form; none for an unreadable one.
std::optional<std::string> MovedBack(std::string_view startTime, int seconds);

}  // namespace game::skip_timer
