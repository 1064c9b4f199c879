#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// What a challenge counts. Saved by number.
enum class ChallengeTriggers : int {
    Gain_Soft_Currency = 0,
    Spend_Soft_Currency = 1,
    Gain_Hard_Currency = 2,
    Spend_Hard_Currency = 3,
    Kill_Zombie = 4,
    Kill_Fast_Zombie = 5,
    Kill_Fat_Zombie = 6,
    Open_World_Chests = 7,
    Destroy_Resources = 8,
    Login = 9,
    Watch_Ad = 10,
    Load_Expedition = 11,
    Upgrade_Equipment = 12,
    Use_Fuel = 13,
    Complete_Expedition = 14,
    Buy_Daily_Shop = 15,
    Open_Normal_Crate = 16,
    Open_Better_Crate = 17,
    Merge_Equipment = 18,
    Crondel_Tool_Upgrade = 19,
    Purchase_IAP = 20,
    None = 21,
};

struct GameTrigger {
    ChallengeTriggers trigger = ChallengeTriggers::Gain_Soft_Currency;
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
};

}  // namespace game
