#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Signed duration in ticks of 100 ns. Conversions from floating values round to the nearest
// tick and saturate (NaN gives zero).
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan{}; }
    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components of the duration, each carrying its sign (like -1.02:03:04 gives Days -1).
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // "[-][d.]hh:mm:ss[.fffffff]": no day part when it is 0, no fraction when it is 0.
    std::string ToString() const;
    // Reads "[-][d.]hh:mm[:ss[.f...]]" (1 to 7 fraction digits, hours 0-23, minutes and seconds
    // 0-59) or a bare day count "[-]d"; nothing else, no surrounding spaces.
    static std::optional<TimeSpan> Parse(std::string_view text);

    // Saturating arithmetic.
    TimeSpan operator+(const TimeSpan& o) const;
    TimeSpan operator-(const TimeSpan& o) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(const TimeSpan& o) { return *this = *this + o; }
    TimeSpan& operator-=(const TimeSpan& o) { return *this = *this - o; }
    TimeSpan Duration() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
