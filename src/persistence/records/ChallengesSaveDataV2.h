#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ChallengeConfig.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/liveops/ChallengeTrigger.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

struct GameTrigger {
    ChallengeTrigger trigger = ChallengeTrigger::Gain_Soft_Currency;
    int count = 0;

    static void Describe(engine::Schema<GameTrigger>& s);
};

// One daily or weekly challenge set.
struct ChallengesPackageV2 {
    std::vector<std::string> currentChallenges;
    std::vector<std::string> claimedChallenges;
    std::vector<int> claimedRewardIndexes;
    std::vector<GameTrigger> triggers;
    int collectedExperience = 0;
    int resetDays = 0;
    std::int64_t createdTimeUnix = 0;

    // A new set of the ids in order, without repeats.
    static ChallengesPackageV2 Create(const std::vector<std::string>& ids, int days,
                                      std::int64_t createdUnix);

    void AddExperience(int amount) { collectedExperience += amount; }
    bool IsRewardClaimed(int index) const;
    void ClaimReward(int index);
    bool ChallengeIsClaimed(const std::string& guid) const;
    const GameTrigger* FindTrigger(ChallengeTrigger trigger) const;
    void IncreaseTrigger(ChallengeTrigger trigger, int count);

    static void Describe(engine::Schema<ChallengesPackageV2>& s);
};

// Refused by the save service before the server time is known.
class ChallengesSaveDataV2 final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<ChallengesSaveDataV2>& s);

    std::optional<ChallengesPackageV2> dailyChallenges;
    std::optional<ChallengesPackageV2> weeklyChallenges;
    std::int64_t lastLoginTime = 0;

    // Counts in the daily set, then the weekly one.
    void IncreaseTrigger(ChallengeTrigger trigger, int count);
    // The set of the type; null while it has none.
    ChallengesPackageV2* GetPackageByType(ChallengeType type);
    const ChallengesPackageV2* GetPackageByType(ChallengeType type) const;
    const GameTrigger* FindTrigger(ChallengeTrigger trigger, ChallengeType type) const;
    bool ChallengeIsClaimed(const std::string& guid, ChallengeType type) const;
};

}  // namespace game
