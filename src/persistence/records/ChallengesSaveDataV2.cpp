#include "persistence/records/ChallengesSaveDataV2.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

void GameTrigger::Describe(engine::Schema<GameTrigger>& s) {
    s.Field("trigger", &GameTrigger::trigger);
    s.Field("count", &GameTrigger::count);
}

void ChallengesPackageV2::Describe(engine::Schema<ChallengesPackageV2>& s) {
    using R = ChallengesPackageV2;
    s.Field("currentChallenges", &R::currentChallenges);
    s.Field("claimedChallenges", &R::claimedChallenges);
    s.Field("claimedRewardIndexes", &R::claimedRewardIndexes);
    s.Field("triggers", &R::triggers);
    s.Field("collectedExperience", &R::collectedExperience);
    s.Field("resetDays", &R::resetDays);
    s.Field("createdTimeUnix", &R::createdTimeUnix);
}

const SaveRecordType& ChallengesSaveDataV2::Type() {
    static const SaveRecordTypeOf<ChallengesSaveDataV2> type("ChallengesSaveDataV2");
    return type;
}

void ChallengesSaveDataV2::Describe(engine::Schema<ChallengesSaveDataV2>& s) {
    s.Field("dailyChallenges", &ChallengesSaveDataV2::dailyChallenges);
    s.Field("weeklyChallenges", &ChallengesSaveDataV2::weeklyChallenges);
    s.Field("lastLoginTime", &ChallengesSaveDataV2::lastLoginTime);
}

const SaveRecordType& ChallengesSaveDataV2::RecordType() const {
    return Type();
}

}  // namespace game
