#pragma once

#include <string>

#include "expeditions/run/IResourceHandleService.h"

namespace game {

class IConfigsService;

// Whether the resource is configured as gatherable; false for an unknown key.
bool IsGatherable(const std::string& key, IConfigsService& configsService);
// The amounts whose resource is gatherable, in the given order.
CollectedAmounts GatherableOnly(const CollectedAmounts& amounts, IConfigsService& configsService);

}  // namespace game
