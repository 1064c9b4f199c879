#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/balance/ItemHolders.h"
#include "config/records/ItemPack.h"
#include "config/records/RewardPack.h"
#include "engine/core/Event.h"
#include "foundation/contracts/economy/CustomItemData.h"

namespace game {

// Granted holders; an empty slot is null.
using ItemHolders = std::vector<std::shared_ptr<ItemHolder>>;
using ItemPacks = std::vector<std::shared_ptr<const ItemPack>>;

// Turns described rewards into stock and answers what was actually given.
class IRewardService {
public:
    virtual ~IRewardService() = default;
    // Raised with the granted list at the end of every grant, also an empty one.
    virtual engine::Event<const ItemHolders&>& OnRewardGranted() = 0;
    virtual ItemHolders GrantRewards(const ItemPacks& packs, std::string_view source) = 0;
    virtual ItemHolders GrantRewards(const std::vector<RewardPack>& packs,
                                     std::string_view source) = 0;
    virtual ItemHolders GrantRewards(const ItemHolders& holders, std::string_view source) = 0;
    // The holders the packs stand for; nothing is granted.
    virtual ItemHolders GenerateRewards(const ItemPacks& packs) = 0;
    virtual ItemHolders GenerateRewards(const std::vector<RewardPack>& packs) = 0;
    virtual void GrantReward(const RewardPack& pack, std::string_view source) = 0;
    // The display record of one pack; empty, logged, for a kind it does not know.
    virtual CustomItemData ParseReward(const ItemPack& pack) = 0;
};

}  // namespace game
