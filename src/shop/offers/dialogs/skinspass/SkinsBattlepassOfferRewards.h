#pragma once

#include <memory>
#include <vector>

#include "config/records/RewardPack.h"

namespace game {

// A column's level rewards as the offer lists them: packs of one resource, and random
// materials of one key, add up in the first one's place; every other pack stands alone.
std::vector<std::unique_ptr<ItemPack>> MergeColumnRewards(const std::vector<RewardPack>& rewards);

}  // namespace game
