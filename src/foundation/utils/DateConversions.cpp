/*
 * Converts dates to and from Unix seconds through the engine's DateTime.
 */
#include "foundation/utils/DateConversions.h"

namespace game::Extensions {

engine::DateTime ToDateTime(std::int64_t unixTime) {
    return engine::DateTime::FromUnixSeconds(unixTime);
}

std::int64_t ToUnixTimeSeconds(engine::DateTime dateTime) {
    return dateTime.ToUnixSeconds();
}

// The clock is stored unshifted; DateTimeOffset::ToUnixTimeSeconds subtracts the offset later.
DateTimeOffset ToDateTimeOffset(engine::DateTime dateTime, engine::TimeSpan offset) {
    return DateTimeOffset{dateTime, offset};
}

}  // namespace game::Extensions
