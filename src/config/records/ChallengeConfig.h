#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "config/records/BaseScriptableObject.h"
#include "foundation/contracts/liveops/ChallengeTrigger.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

enum class ChallengeType {
    Daily = 0,
    Weekly = 1,
};

template <>
struct EnumInfo<ChallengeType> {
    static constexpr std::array<std::pair<ChallengeType, std::string_view>, 2> entries{{
        {ChallengeType::Daily, "Daily"},
        {ChallengeType::Weekly, "Weekly"},
    }};
};

// One daily or weekly challenge, identified by its `Id`: what it counts, how far, and the
// experience a claim gives in each kind of set.
class ChallengeConfig : public BaseScriptableObject {
public:
    std::string challengeName;  // localization key, also the analytics name
    bool ignoreInGeneration = false;
    ChallengeTrigger requiredTrigger = ChallengeTrigger::None;
    bool requiresExpeditions = false;
    int dailyReward = 0;
    int dailyRequirement = 0;
    int weeklyReward = 0;
    int weeklyRequirement = 0;

    int GetReward(ChallengeType type) const {
        return type == ChallengeType::Weekly ? weeklyReward : dailyReward;
    }
    // A negative configured requirement counts as 0.
    int GetRequirement(ChallengeType type) const;

    static void Describe(engine::Schema<ChallengeConfig>& s);
};

}  // namespace game
