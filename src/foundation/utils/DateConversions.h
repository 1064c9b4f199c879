#pragma once

#include <cstdint>

#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"

// Unix seconds and dates. Every date the game keeps is a UTC clock reading without a zone mark.
namespace game::Extensions {

// A clock reading together with the offset from UTC it was taken at.
struct DateTimeOffset {
    engine::DateTime clock;
    engine::TimeSpan offset;

    // Whole seconds since the Unix epoch of the instant, rounded down.
    std::int64_t ToUnixTimeSeconds() const { return (clock - offset).ToUnixSeconds(); }
};

engine::DateTime ToDateTime(std::int64_t unixTime);
// The clock reading counted as UTC.
std::int64_t ToUnixTimeSeconds(engine::DateTime dateTime);
DateTimeOffset ToDateTimeOffset(engine::DateTime dateTime,
                                engine::TimeSpan offset = engine::TimeSpan::Zero());

}  // namespace game::Extensions
