/*
 * Finds a page's free or premium skin reward by type with a linear search, falling back to a
 * default record so callers always get a value.
 */
#include "liveops/skinspass/SkinsBattlepassRecords.h"

#include "engine/core/Log.h"

namespace game {

SkinsBattlepassPageRewardInfo SkinsBattlepassPageInfo::GetPageReward(
    SkinsBattlepassRewardTypeId typeId) const {
    for (const auto& reward : pageRewards) {
        if (reward.rewardTypeId == typeId) {
            return reward;
        }
    }
    engine::log::Error("Page reward with type " + EnumText(typeId) + " not found");
    return {};
}

}  // namespace game
