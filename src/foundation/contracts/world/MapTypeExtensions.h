#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "foundation/contracts/world/MapType.h"

// Kind tests on the lower-case value name, so new values classify themselves by name. A number
// outside the enumeration has no name and passes none of the tests.
namespace game::MapTypeExtensions {

bool IsHub(MapType mapType);      // the name contains "hub"
bool IsDriving(MapType mapType);  // the name contains "driving"

}  // namespace game::MapTypeExtensions

namespace game::ExpeditionZoneNameExtensions {

bool IsLocked(ExpeditionZoneName zoneName);  // the name contains "locked"

}  // namespace game::ExpeditionZoneNameExtensions
