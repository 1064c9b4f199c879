/*
 * Defines the records passed between the skins battle pass's services and its screens. The page
 * service fills a page record with its levels and two skins; the reward records inside it are then
 * handed back to the reward services to check or claim. They hold values, so a filled record does
 * not change when claims or mutagen do.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "config/balance/SkinsBattlepassBalance.h"
#include "config/records/SkinsBattlepassColumnConfig.h"
#include "persistence/records/BattlepassData.h"

namespace game {

// The outcome of a claim attempt; anything but Success means that nothing was recorded or granted.
enum class SkinsBattlepassClaimResultTypeId : std::int32_t {
    Unknown = 0,
    Success = 1,
    PremiumPassNotPurchased = 2,
    NotEnoughMutagen = 3,
    AlreadyClaimed = 4,
};

// Names for the values above. A new enumerator needs its own entry here and a larger array size;
// more entries than the size do not compile.
template <>
struct EnumInfo<SkinsBattlepassClaimResultTypeId> {
    static constexpr std::array<std::pair<SkinsBattlepassClaimResultTypeId, std::string_view>, 5>
        entries{{
            {SkinsBattlepassClaimResultTypeId::Unknown, "Unknown"},
            {SkinsBattlepassClaimResultTypeId::Success, "Success"},
            {SkinsBattlepassClaimResultTypeId::PremiumPassNotPurchased, "PremiumPassNotPurchased"},
            {SkinsBattlepassClaimResultTypeId::NotEnoughMutagen, "NotEnoughMutagen"},
            {SkinsBattlepassClaimResultTypeId::AlreadyClaimed, "AlreadyClaimed"},
        }};
};

// One level's free or premium reward; `levelIndex` counts through the whole track.
struct SkinsBattlepassLevelRewardInfo {
    SkinsBattlepassRewardTypeId rewardTypeId = SkinsBattlepassRewardTypeId::Unknown;
    // The product that unlocks a premium reward; Unknown on free ones.
    StoreProductTypeId storeProductTypeId = StoreProductTypeId::Unknown;
    RewardPack reward;
    int levelIndex = 0;
};

// Both rewards of one level. The page service gives them the same track-wide levelIndex as the
// level itself.
struct SkinsBattlepassLevelInfo {
    SkinsBattlepassLevelRewardInfo freeLevelReward;
    SkinsBattlepassLevelRewardInfo premiumLevelReward;
    int pageIndex = 0;
    int levelIndex = 0;
};

// One of a page's two skins.
struct SkinsBattlepassPageRewardInfo {
    SkinTypeId skinTypeId = SkinTypeId::Unknown;
    SkinsBattlepassRewardTypeId rewardTypeId = SkinsBattlepassRewardTypeId::Unknown;
    StoreProductTypeId storeProductTypeId = StoreProductTypeId::Unknown;
    // Together with rewardTypeId this identifies the saved claim; the skin id is not part of it.
    int pageIndex = 0;
};

// A snapshot of one page, with the columns copied in. An unknown page index leaves `levels` and
// `pageRewards` empty, so check them before indexing.
struct SkinsBattlepassPageInfo {
    SkinsBattlepassPageType pageType;
    SkinsBattlepassColumnConfig freeColumn;
    SkinsBattlepassColumnConfig premiumColumn;
    std::vector<SkinsBattlepassLevelInfo> levels;
    // The free skin, then the premium one.
    std::vector<SkinsBattlepassPageRewardInfo> pageRewards;
    int pageIndex = 0;

    // The first page reward of the type; the all-zero record (logged) when none is.
    SkinsBattlepassPageRewardInfo GetPageReward(SkinsBattlepassRewardTypeId typeId) const;
};

}  // namespace game
