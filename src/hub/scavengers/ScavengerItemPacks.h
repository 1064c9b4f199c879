#pragma once

#include <memory>
#include <vector>

namespace game {

struct ItemPack;

// Reward lists as the reward service grants them.
using ItemPacks = std::vector<std::shared_ptr<const ItemPack>>;

}  // namespace game
