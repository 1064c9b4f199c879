/*
 * Turns the text key of a saved level record back into its zone and level, rejecting malformed
 * keys instead of guessing.
 */
#include "expeditions/zones/ExpeditionRecordKey.h"

#include <charconv>

#include "foundation/utils/EnumInfo.h"

namespace game {

namespace {

// Parsing stops at the first character that does not fit, so the end check is what rejects "3x" or
// the second colon in "2:14:1".
bool ReadInt(const char* begin, const char* end, int& value) {
    const auto [last, error] = std::from_chars(begin, end, value);
    return begin != end && error == std::errc() && last == end;
}

}  // namespace

std::optional<SpecificExpedition> ParseExpeditionRecordKey(const std::string& key) {
    const auto colon = key.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const char* text = key.data();
    int zone = 0;
    int level = 0;
    if (!ReadInt(text, text + colon, zone) ||
        !ReadInt(text + colon + 1, text + key.size(), level)) {
        return std::nullopt;
    }
    const auto zoneName = static_cast<ExpeditionZoneName>(zone);
    // Any integer can be cast to the enum; a value without a name is refused here.
    if (!EnumName(zoneName)) {
        return std::nullopt;
    }
    return SpecificExpedition(zoneName, level);
}

}  // namespace game
