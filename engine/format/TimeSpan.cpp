/*
 * Builds, prints, parses and adds durations held as one signed tick count. Conversions from
 * floating values and additions clamp at the int64 range, while Parse returns none for text beyond
 * it. ToString and Parse both work on a sign and an unsigned magnitude, so printed text reads back
 * to the same ticks.
 */
#include "engine/format/TimeSpan.h"

#include <cctype>
#include <limits>

#include "engine/format/TickMath.h"

namespace engine {
namespace {

// The value must be below 100, or the first character is no longer a digit; ToString passes
// remainders of 24 and 60.
std::string TwoDigits(std::uint64_t value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// Reads 1..maxDigits digits at position; none when there are none.
std::optional<std::int64_t> ReadNumber(std::string_view text, std::size_t& position,
                                       std::size_t maxDigits) {
    const std::size_t start = position;
    std::int64_t value = 0;
    while (position < text.size() && position - start < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[position]))) {
        value = value * 10 + (text[position] - '0');
        ++position;
    }
    // A digit left over means the number is too long. "123" with a limit of 2 is rejected rather
    // than read as 12 with a stray 3.
    if (position == start ||
        (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position])))) {
        return std::nullopt;
    }
    return value;
}

// Moves on only when the character matches, so callers can try optional separators in turn.
bool Take(std::string_view text, std::size_t& position, char expected) {
    if (position < text.size() && text[position] == expected) {
        ++position;
        return true;
    }
    return false;
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The double sum can hold totals far beyond int64 and serves to choose the path: 20000000 days
    // is about 1.7e19 ticks and ends at the maximum.
    const double approximate = static_cast<double>(days) * TicksPerDay +
                               static_cast<double>(hours) * TicksPerHour +
                               static_cast<double>(minutes) * TicksPerMinute +
                               static_cast<double>(seconds) * TicksPerSecond +
                               static_cast<double>(milliseconds) * TicksPerMillisecond;
    if (approximate >= 9.2e18 || approximate <= -9.2e18) {
        ticks_ = detail::SaturatingTicks(approximate);
        return;
    }
    // Recomputed in 64-bit integers because a double no longer holds every tick count beyond 2^53.
    ticks_ = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
             seconds * TicksPerSecond + milliseconds * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan{detail::SaturatingTicks(milliseconds * TicksPerMillisecond)};
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{detail::SaturatingTicks(seconds * TicksPerSecond)};
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan{detail::SaturatingTicks(minutes * TicksPerMinute)};
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan{detail::SaturatingTicks(hours * TicksPerHour)};
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan{detail::SaturatingTicks(days * TicksPerDay)};
}

std::string TimeSpan::ToString() const {
    // Unsigned magnitude so the most negative span does not overflow.
    const bool negative = ticks_ < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t days = magnitude / TicksPerDay;
    const std::uint64_t hours = magnitude / TicksPerHour % 24;
    const std::uint64_t minutes = magnitude / TicksPerMinute % 60;
    const std::uint64_t seconds = magnitude / TicksPerSecond % 60;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::string text = negative ? "-" : "";
    if (days > 0) {
        text += std::to_string(days) + '.';
    }
    text += TwoDigits(hours) + ':' + TwoDigits(minutes) + ':' + TwoDigits(seconds);
    if (fraction > 0) {
        const std::string digits = std::to_string(fraction);
        // Leading zeros keep the place value: 500 ticks must read ".0000500", not ".500".
        text += '.' + std::string(7 - digits.size(), '0') + digits;
    }
    return text;
}

// The character after the first number decides its meaning: "5" is five days, "5:00" five hours
// and "5.06:00" five days and six hours. Any path that does not use up the whole text returns
// none.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t position = 0;
    const bool negative = Take(text, position, '-');
    const std::size_t firstStart = position;
    const auto first = ReadNumber(text, position, 8);
    if (!first) {
        return std::nullopt;
    }
    const bool firstIsHours = position < text.size() && text[position] == ':';
    // Up to 8 digits were read because the number could be days. Hours may have only two, so
    // "005:00" is rejected.
    if (firstIsHours && position - firstStart > 2) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::int64_t hours = *first;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (position == text.size()) {
        days = *first;
        hours = 0;
    } else {
        if (Take(text, position, '.')) {
            days = *first;
            const auto h = ReadNumber(text, position, 2);
            if (!h) {
                return std::nullopt;
            }
            hours = *h;
        }
        if (!Take(text, position, ':')) {
            return std::nullopt;
        }
        const auto m = ReadNumber(text, position, 2);
        if (!m) {
            return std::nullopt;
        }
        minutes = *m;
        if (Take(text, position, ':')) {
            const auto s = ReadNumber(text, position, 2);
            if (!s) {
                return std::nullopt;
            }
            seconds = *s;
            if (Take(text, position, '.')) {
                const std::size_t start = position;
                const auto f = ReadNumber(text, position, 7);
                if (!f) {
                    return std::nullopt;
                }
                fraction = *f;
                // Scales the fraction to ticks by its digit count, leading zeros included: ".5"
                // becomes 5000000 and ".05" becomes 500000.
                for (std::size_t i = position - start; i < 7; ++i) {
                    fraction *= 10;
                }
            }
        }
        // Runs after both layouts with a colon, so hours are checked whether or not a day part
        // came first.
        if (position != text.size() || hours > 23 || minutes > 59 || seconds > 59) {
            return std::nullopt;
        }
    }
    // Unsigned magnitude so the most negative span reads back too.
    const auto withinDay = static_cast<std::uint64_t>(
        hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction);
    // The negative side reaches one tick further, to 2^63.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    // Dividing the limit avoids a product that could wrap: 99999999 days exceeds even 64 unsigned
    // bits. The subtraction cannot go below zero, as withinDay is less than one day here.
    if (static_cast<std::uint64_t>(days) > (limit - withinDay) / TicksPerDay) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay + withinDay;
    // Negated while unsigned, because a magnitude of 2^63 has no positive int64 form.
    return TimeSpan{negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude)};
}

TimeSpan TimeSpan::operator+(const TimeSpan& o) const {
    return TimeSpan{detail::SaturatingAdd(ticks_, o.ticks_)};
}

TimeSpan TimeSpan::operator-(const TimeSpan& o) const {
    return *this + (-o);
}

// The minimum has no positive counterpart in int64, so it becomes the maximum, one tick short.
TimeSpan TimeSpan::operator-() const {
    return TimeSpan{ticks_ == std::numeric_limits<std::int64_t>::min()
                        ? std::numeric_limits<std::int64_t>::max()
                        : -ticks_};
}

// Never negative, since negating the minimum saturates.
TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

}  // namespace engine
