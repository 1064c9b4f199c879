/*
 * Maps the battle pass record and the structs nested in it to stored field names. Each struct
 * describes only its own members, and BattlepassData takes in the skins pass as a single field.
 * The names are string literals separate from the members, so a member can be renamed in code
 * without changing what the schema is given.
 */
#include "persistence/records/BattlepassData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void SkinsBattlepassClaimedPageReward::Describe(
    engine::Schema<SkinsBattlepassClaimedPageReward>& s) {
    s.Field("pageIndex", &SkinsBattlepassClaimedPageReward::pageIndex);
    s.Field("rewardTypeId", &SkinsBattlepassClaimedPageReward::rewardTypeId);
}

void SkinsBattlepassClaimedLevelReward::Describe(
    engine::Schema<SkinsBattlepassClaimedLevelReward>& s) {
    s.Field("levelIndex", &SkinsBattlepassClaimedLevelReward::levelIndex);
    s.Field("rewardTypeId", &SkinsBattlepassClaimedLevelReward::rewardTypeId);
}

void SkinsBattlepassSaveData::Describe(engine::Schema<SkinsBattlepassSaveData>& s) {
    s.Field("claimedPageRewards", &SkinsBattlepassSaveData::claimedPageRewards);
    s.Field("claimedLevelRewards", &SkinsBattlepassSaveData::claimedLevelRewards);
}

// The type object is a function-local static, so every call returns the same instance and the
// reference stays usable while the program runs.
const SaveRecordType& BattlepassData::Type() {
    static const SaveRecordTypeOf<BattlepassData> type("BattlepassData");
    return type;
}

void BattlepassData::Describe(engine::Schema<BattlepassData>& s) {
    using R = BattlepassData;
    s.Field("toolLevel", &R::toolLevel);
    s.Field("collectedExperience", &R::collectedExperience);
    s.Field("collectedOverflowRewards", &R::collectedOverflowRewards);
    s.Field("currentSeasonGuid", &R::currentSeasonGuid);
    s.Field("claimedRewards", &R::claimedRewards);
    s.Field("activeBattlepasses", &R::activeBattlepasses);
    s.Field("skinsBattlepass", &R::skinsBattlepass);
}

const SaveRecordType& BattlepassData::RecordType() const {
    return Type();
}

}  // namespace game
