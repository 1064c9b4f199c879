#pragma once

#include <optional>
#include <string>

#include "foundation/contracts/expeditions/SpecificExpedition.h"

namespace game {

// The level a record key "zone:level" names; none when the key is not two integers joined by a
// colon or the zone is not a known zone.
std::optional<SpecificExpedition> ParseExpeditionRecordKey(const std::string& key);

}  // namespace game
