#include "persistence/migration/ConvertChallengesToV2MigrationStep.h"

#include "foundation/logging/Log.h"
#include "persistence/migration/ChallengesSaveData.h"

namespace game {
namespace {

ChallengesPackageV2 Converted(const ChallengesPackage& old, int resetDays,
                              std::int64_t createdTimeUnix) {
    ChallengesPackageV2 package;
    package.currentChallenges = old.currentChallenges;
    package.claimedChallenges = old.claimedChallenges;
    package.claimedRewardIndexes = old.claimedRewardIndexes;
    package.triggers = old.triggers;
    package.collectedExperience = old.collectedExperience;
    package.resetDays = resetDays;
    package.createdTimeUnix = createdTimeUnix;
    return package;
}

}  // namespace

void ConvertChallengesToV2MigrationStep::Migrate() {
    if (!saveDataService_.HasData<ChallengesSaveData>() ||
        saveDataService_.HasData<ChallengesSaveDataV2>()) {
        return;
    }
    const auto old = saveDataService_.LoadData<ChallengesSaveData>();
    const auto converted = std::make_shared<ChallengesSaveDataV2>();
    converted->dailyChallenges = Converted(old->dailyChallenges, 1, old->lastLoginTime);
    converted->weeklyChallenges = Converted(old->weeklyChallenges, 7, old->lastLoginTime);
    converted->lastLoginTime = old->lastLoginTime;
    // Stored only once it holds the converted content, so that no stored new-game record can
    // stop a later start from converting. Refused before the server time is known: the legacy
    // document stays and the next start converts it.
    saveDataService_.SaveData(converted);
    Log::Migration("Converted challenges to V2");
}

}  // namespace game
