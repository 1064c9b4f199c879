#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/ChallengesSaveDataV2.h"

namespace game {

// One daily or weekly challenge set of older versions.
struct ChallengesPackage {
    std::vector<std::string> currentChallenges;
    std::vector<std::string> claimedChallenges;
    std::vector<int> claimedRewardIndexes;
    std::vector<GameTrigger> triggers;
    int collectedExperience = 0;

    static void Describe(engine::Schema<ChallengesPackage>& s);
};

// The challenges record of older versions; ChallengesSaveDataV2 replaces it.
class ChallengesSaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<ChallengesSaveData>& s);

    ChallengesPackage dailyChallenges;
    ChallengesPackage weeklyChallenges;
    std::int64_t lastLoginTime = 0;
};

}  // namespace game
