/*
 * Describes the older challenges record for storage: its key, its fields and the package that the
 * daily and weekly sets share. The names match documents already stored, so changing one would
 * lose that field for older saves.
 */
#include "persistence/migration/ChallengesSaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void ChallengesPackage::Describe(engine::Schema<ChallengesPackage>& s) {
    s.Field("currentChallenges", &ChallengesPackage::currentChallenges);
    s.Field("claimedChallenges", &ChallengesPackage::claimedChallenges);
    s.Field("claimedRewardIndexes", &ChallengesPackage::claimedRewardIndexes);
    s.Field("triggers", &ChallengesPackage::triggers);
    s.Field("collectedExperience", &ChallengesPackage::collectedExperience);
}

const SaveRecordType& ChallengesSaveData::Type() {
    // Differs from the V2 record's key, so both can be stored at once and the conversion can check
    // for each separately.
    static const SaveRecordTypeOf<ChallengesSaveData> type("ChallengesSaveData");
    return type;
}

void ChallengesSaveData::Describe(engine::Schema<ChallengesSaveData>& s) {
    s.Field("dailyChallenges", &ChallengesSaveData::dailyChallenges);
    s.Field("weeklyChallenges", &ChallengesSaveData::weeklyChallenges);
    s.Field("lastLoginTime", &ChallengesSaveData::lastLoginTime);
}

const SaveRecordType& ChallengesSaveData::RecordType() const {
    return Type();
}

}  // namespace game
