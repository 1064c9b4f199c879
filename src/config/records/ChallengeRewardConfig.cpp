/*
 * Binds a reward track in two layers, where each entry of rewards wraps its own list of packs, so
 * one slot can hold several.
 */
#include "config/records/ChallengeRewardConfig.h"

namespace game {

void ChallengeRewardPack::Describe(engine::Schema<ChallengeRewardPack>& s) {
    s.Field("rewardPack", &ChallengeRewardPack::rewardPack);
}

void ChallengeRewardConfig::Describe(engine::Schema<ChallengeRewardConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("rewardType", &ChallengeRewardConfig::rewardType);
    s.Field("challengeType", &ChallengeRewardConfig::challengeType);
    s.Field("rewards", &ChallengeRewardConfig::rewards);
}

}  // namespace game
