/*
 * Describes a boss fight and flattens one difficulty's rewards into a single list. The list copies
 * no packs: its pointers lead into the two reward vectors and share ownership with the caller's
 * owner.
 */
#include "config/records/BossLevelConfig.h"

namespace game {

// The owner must keep this very record alive, and neither vector may change while the pointers are
// in use. With two resources and one equipment pack, indexes 0 and 1 are the resources and 2 is
// the equipment.
std::vector<std::shared_ptr<const ItemPack>> BossDifficultyRewardsData::GetCombinedRewardsList(
    const std::shared_ptr<const void>& owner) const {
    std::vector<std::shared_ptr<const ItemPack>> rewards;
    rewards.reserve(limitedRewardsResources.size() + limitedRewardsEquipment.size());
    for (const ResourcePack& pack : limitedRewardsResources) {
        // This shared_ptr constructor takes its lifetime from owner and its address from pack, so
        // the pack is never deleted on its own.
        rewards.emplace_back(owner, &pack);
    }
    for (const EquipmentPack& pack : limitedRewardsEquipment) {
        rewards.emplace_back(owner, &pack);
    }
    return rewards;
}

void BossDifficultyRewardsData::Describe(engine::Schema<BossDifficultyRewardsData>& s) {
    s.Field("limitedRewardsResources", &BossDifficultyRewardsData::limitedRewardsResources);
    s.Field("limitedRewardsEquipment", &BossDifficultyRewardsData::limitedRewardsEquipment);
}

void BossLevelConfig::Describe(engine::Schema<BossLevelConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("zoneName", &BossLevelConfig::zoneName);
    s.Field("enemyType", &BossLevelConfig::enemyType);
    s.Field("difficulties", &BossLevelConfig::difficulties);
    s.Field("arenaReference", &BossLevelConfig::arenaReference);
    s.Field("arenaOffset", &BossLevelConfig::arenaOffset);
    s.Field("playerSpawnPoint", &BossLevelConfig::playerSpawnPoint);
    s.Field("playerRespawnPoint", &BossLevelConfig::playerRespawnPoint);
}

BossLevelConfig::~BossLevelConfig() = default;

}  // namespace game
