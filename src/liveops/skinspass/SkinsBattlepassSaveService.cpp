/*
 * Reads and writes the claimed rewards inside the battle-pass save record. Levels and pages have
 * separate lists, each searched by index and reward type. Saving a claim changes the record only;
 * Store must follow to ask the save service to write the progress.
 */
#include "liveops/skinspass/SkinsBattlepassSaveService.h"

#include <algorithm>

#include "foundation/contracts/persistence/ISaveDataService.h"

namespace game {

SkinsBattlepassSaveData& SkinsBattlepassSaveService::Data() {
    return saveDataService_.LoadData<BattlepassData>()->skinsBattlepass;
}

void SkinsBattlepassSaveService::SaveLevelClaimedReward(
    const SkinsBattlepassLevelRewardInfo& info) {
    // Keeps the pairs unique: saving level 4 Free twice leaves one entry, while level 4 Premium
    // adds another.
    if (!IsLevelRewardClaimed(info)) {
        Data().claimedLevelRewards.push_back({info.levelIndex, info.rewardTypeId});
    }
}

bool SkinsBattlepassSaveService::IsLevelRewardClaimed(const SkinsBattlepassLevelRewardInfo& info) {
    const auto& claimed = Data().claimedLevelRewards;
    return std::any_of(claimed.begin(), claimed.end(), [&](const auto& entry) {
        return entry.rewardTypeId == info.rewardTypeId && entry.levelIndex == info.levelIndex;
    });
}

void SkinsBattlepassSaveService::SavePageClaimedReward(const SkinsBattlepassPageRewardInfo& info) {
    if (!IsPageRewardClaimed(info)) {
        Data().claimedPageRewards.push_back({info.pageIndex, info.rewardTypeId});
    }
}

bool SkinsBattlepassSaveService::IsPageRewardClaimed(const SkinsBattlepassPageRewardInfo& info) {
    const auto& claimed = Data().claimedPageRewards;
    return std::any_of(claimed.begin(), claimed.end(), [&](const auto& entry) {
        return entry.rewardTypeId == info.rewardTypeId && entry.pageIndex == info.pageIndex;
    });
}

// Separate from the two save methods so a caller can grant the reward between recording the claim
// and writing it out.
void SkinsBattlepassSaveService::Store() {
    saveDataService_.SaveLocalProgress(true);
}

}  // namespace game
