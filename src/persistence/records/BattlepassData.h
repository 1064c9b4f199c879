/*
 * Declares the saved progress of the battle pass, with the skins pass held inside it by value. A
 * claim in the skins pass is a pair of index and reward type, so the free and the premium reward
 * of one page are two separate entries. Pages and levels have lists of their own, and an index has
 * meaning only within its list. The structs are plain data and reject no repeated pair.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// Unknown is zero and the default in both claim structs, so an entry that was given no type does
// not pass for a Free or Premium one.
enum class SkinsBattlepassRewardTypeId : int {
    Unknown = 0,
    Free = 1,
    Premium = 2,
};

// The array size is written out, so a new enumerator needs both its own pair and a larger size.
template <>
struct EnumInfo<SkinsBattlepassRewardTypeId> {
    static constexpr std::array<std::pair<SkinsBattlepassRewardTypeId, std::string_view>, 3>
        entries{{
            {SkinsBattlepassRewardTypeId::Unknown, "Unknown"},
            {SkinsBattlepassRewardTypeId::Free, "Free"},
            {SkinsBattlepassRewardTypeId::Premium, "Premium"},
        }};
};

struct SkinsBattlepassClaimedPageReward {
    int pageIndex = 0;
    SkinsBattlepassRewardTypeId rewardTypeId = SkinsBattlepassRewardTypeId::Unknown;

    static void Describe(engine::Schema<SkinsBattlepassClaimedPageReward>& s);
};

struct SkinsBattlepassClaimedLevelReward {
    // Global level index.
    int levelIndex = 0;
    SkinsBattlepassRewardTypeId rewardTypeId = SkinsBattlepassRewardTypeId::Unknown;

    static void Describe(engine::Schema<SkinsBattlepassClaimedLevelReward>& s);
};

// Rewards claimed in the skins battle pass.
struct SkinsBattlepassSaveData {
    std::vector<SkinsBattlepassClaimedPageReward> claimedPageRewards;
    std::vector<SkinsBattlepassClaimedLevelReward> claimedLevelRewards;

    static void Describe(engine::Schema<SkinsBattlepassSaveData>& s);
};

// The battle pass record; refused by the save service before the server time is known.
class BattlepassData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<BattlepassData>& s);

    int toolLevel = 0;
    int collectedExperience = 0;
    int collectedOverflowRewards = 0;
    std::string currentSeasonGuid;
    std::vector<std::string> claimedRewards;
    // Names of the owned tiers.
    std::vector<std::string> activeBattlepasses;
    SkinsBattlepassSaveData skinsBattlepass;
};

}  // namespace game
