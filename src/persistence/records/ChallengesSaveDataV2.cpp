/*
 * Keeps the progress of two independent challenge sets, daily and weekly, either of which may be
 * absent. The record does little itself: IncreaseTrigger passes a count to both sets, while the
 * lookups choose one through GetPackageByType and then ask that set. Inside a set, the methods
 * that add an id, a reward index or a trigger search the vector first, so they enter no value
 * twice.
 */
#include "persistence/records/ChallengesSaveDataV2.h"

#include <algorithm>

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

ChallengesPackageV2 ChallengesPackageV2::Create(const std::vector<std::string>& ids, int days,
                                                std::int64_t createdUnix) {
    ChallengesPackageV2 package;
    package.resetDays = days;
    package.createdTimeUnix = createdUnix;
    // The first occurrence keeps its place, so the ids a, b, a become a, b. The search goes over
    // the set built so far, not over the input.
    for (const std::string& id : ids) {
        if (std::find(package.currentChallenges.begin(), package.currentChallenges.end(), id) ==
            package.currentChallenges.end()) {
            package.currentChallenges.push_back(id);
        }
    }
    return package;
}

bool ChallengesPackageV2::IsRewardClaimed(int index) const {
    return std::find(claimedRewardIndexes.begin(), claimedRewardIndexes.end(), index) !=
           claimedRewardIndexes.end();
}

// A repeated claim changes nothing and is not reported, so a caller that must know whether the
// claim is new has to ask IsRewardClaimed before this call, not after it.
void ChallengesPackageV2::ClaimReward(int index) {
    if (!IsRewardClaimed(index)) {
        claimedRewardIndexes.push_back(index);
    }
}

bool ChallengesPackageV2::ChallengeIsClaimed(const std::string& guid) const {
    return std::find(claimedChallenges.begin(), claimedChallenges.end(), guid) !=
           claimedChallenges.end();
}

// Null means the trigger has not been counted in this set. The pointer leads into the vector, so a
// later IncreaseTrigger that appends an entry can leave it dangling; use it before counting again.
const GameTrigger* ChallengesPackageV2::FindTrigger(ChallengeTrigger trigger) const {
    const auto found =
        std::find_if(triggers.begin(), triggers.end(),
                     [trigger](const GameTrigger& t) { return t.trigger == trigger; });
    return found != triggers.end() ? &*found : nullptr;
}

// Counts add up in one entry per trigger: 2 and then 3 for a new trigger append an entry of 2 and
// raise it to 5. The return inside the loop keeps a counted trigger from being appended again.
void ChallengesPackageV2::IncreaseTrigger(ChallengeTrigger trigger, int count) {
    for (GameTrigger& entry : triggers) {
        if (entry.trigger == trigger) {
            entry.count += count;
            return;
        }
    }
    triggers.push_back(GameTrigger{trigger, count});
}

// An absent set takes no count and nothing is held back for it, so a set made later by Create
// starts with no triggers.
void ChallengesSaveDataV2::IncreaseTrigger(ChallengeTrigger trigger, int count) {
    if (dailyChallenges) {
        dailyChallenges->IncreaseTrigger(trigger, count);
    }
    if (weeklyChallenges) {
        weeklyChallenges->IncreaseTrigger(trigger, count);
    }
}

// Any type other than Weekly selects the daily set. The pointer leads into the optional itself, so
// changes through it change the record, and it must not be used after that set is reset.
ChallengesPackageV2* ChallengesSaveDataV2::GetPackageByType(ChallengeType type) {
    auto& package = type == ChallengeType::Weekly ? weeklyChallenges : dailyChallenges;
    return package ? &*package : nullptr;
}

const ChallengesPackageV2* ChallengesSaveDataV2::GetPackageByType(ChallengeType type) const {
    const auto& package = type == ChallengeType::Weekly ? weeklyChallenges : dailyChallenges;
    return package ? &*package : nullptr;
}

const GameTrigger* ChallengesSaveDataV2::FindTrigger(ChallengeTrigger trigger,
                                                     ChallengeType type) const {
    const ChallengesPackageV2* package = GetPackageByType(type);
    return package != nullptr ? package->FindTrigger(trigger) : nullptr;
}

// An absent set answers false, just like a set in which the guid is unclaimed.
bool ChallengesSaveDataV2::ChallengeIsClaimed(const std::string& guid, ChallengeType type) const {
    const ChallengesPackageV2* package = GetPackageByType(type);
    return package != nullptr && package->ChallengeIsClaimed(guid);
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
