#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct ItemPack;
struct ResourcePack;

// One tile of the boss dialog's limited rewards: the first pack it shows and how often it can
// be received (packs of one resource share a tile, each adding one).
struct LimitedRewardTile {
    std::shared_ptr<const ItemPack> pack;
    bool equipment = false;
    int maxAmount = 1;
};

// The tiles for a difficulty's cumulative packs, in pack order; packs that are neither
// resource nor equipment packs are skipped. keyOf names a resource pack's resource.
std::vector<LimitedRewardTile> PlanLimitedRewardTiles(
    const std::vector<std::shared_ptr<const ItemPack>>& packs,
    const std::function<std::string(const ResourcePack&)>& keyOf);

}  // namespace game
