#pragma once

#include <string>
#include <vector>

#include "persistence/records/ResourceInfo.h"

namespace game {

// Adds a counted gain to a run's saved list: one entry per key, amounts saturating.
void AddCollectedResource(std::vector<ResourceInfo>& collected, const std::string& key, int amount);

}  // namespace game
