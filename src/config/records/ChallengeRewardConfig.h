#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/ChallengeConfig.h"
#include "config/records/RewardPack.h"
#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// The stage of the game a reward track is for.
enum class ChallengeRewardType {
    Default = 0,
    Scavengers = 1,
    Trinkets = 2,
    Charms = 3,
};

template <>
struct EnumInfo<ChallengeRewardType> {
    static constexpr std::array<std::pair<ChallengeRewardType, std::string_view>, 4> entries{{
        {ChallengeRewardType::Default, "Default"},
        {ChallengeRewardType::Scavengers, "Scavengers"},
        {ChallengeRewardType::Trinkets, "Trinkets"},
        {ChallengeRewardType::Charms, "Charms"},
    }};
};

// Everything one slot of a track grants together.
struct ChallengeRewardPack {
    std::vector<RewardPack> rewardPack;

    static void Describe(engine::Schema<ChallengeRewardPack>& s);
};

// The reward track of one kind of set at one stage: entry i pays slot i.
class ChallengeRewardConfig : public engine::NamedAsset {
public:
    ChallengeRewardType rewardType = ChallengeRewardType::Default;
    ChallengeType challengeType = ChallengeType::Daily;
    std::vector<ChallengeRewardPack> rewards;

    static void Describe(engine::Schema<ChallengeRewardConfig>& s);
};

}  // namespace game
