/*
 * Sorts map types and expedition zones by a word found in their lower-cased names.
 */
#include "foundation/contracts/world/MapTypeExtensions.h"

#include <string>
#include <string_view>

#include "foundation/utils/Utf8Text.h"

namespace game {

namespace {

template <typename E>
bool NameContains(E value, std::string_view word) {
    // Only the name is lowered, so `word` must be lower case already; "drivingtocamphub" passes
    // both the hub and the driving test.
    return utf8::ToLower(EnumText(value)).find(word) != std::string::npos;
}

}  // namespace

bool MapTypeExtensions::IsHub(MapType mapType) {
    return NameContains(mapType, "hub");
}

bool MapTypeExtensions::IsDriving(MapType mapType) {
    return NameContains(mapType, "driving");
}

bool ExpeditionZoneNameExtensions::IsLocked(ExpeditionZoneName zoneName) {
    return NameContains(zoneName, "locked");
}

}  // namespace game
