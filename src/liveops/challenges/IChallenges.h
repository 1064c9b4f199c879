#pragma once

#include <memory>
#include <vector>

#include "config/records/ChallengeConfig.h"
#include "engine/core/Event.h"
#include "engine/format/TimeSpan.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "liveops/challenges/ClaimResult.h"

namespace game {

class Challenge;
class ChallengesSaveDataV2;
class IChallengeRewardService;

// The daily and weekly challenges as live-ops and the challenge screens reach them; the
// features that only count reach the counting part through the contract.
class IChallenges : public IChallengesFacade {
public:
    virtual bool AreChallengesAvailable() = 0;
    virtual bool AreChallengesEnabled() = 0;
    // Empty until the first scene change.
    virtual const std::vector<Challenge>& CurrentChallenges() const = 0;
    virtual IChallengeRewardService& Rewards() = 0;
    virtual engine::Event<const Challenge&, int>& OnChallengeClaimed() = 0;
    virtual engine::Event<>& OnTriggerIncrease() = 0;
    virtual engine::Event<>& OnChallengeReset() = 0;

    // The stored count in the set of the type; 0 when none.
    virtual int GetTriggerCount(ChallengeTrigger trigger, ChallengeType type) = 0;
    virtual int GetAllClaimableChallenges() = 0;
    virtual int GetClaimableChallengesAndRewards(ChallengeType type) = 0;
    virtual int GetAllClaimableRewards() = 0;
    virtual int GetClaimableRewards(ChallengeType type) = 0;
    // The held record, else the stored one, else a new one.
    virtual std::shared_ptr<ChallengesSaveDataV2> GetSaveData() = 0;
    virtual ChallengeClaimResult ClaimChallenge(const Challenge& challenge) = 0;
    virtual std::shared_ptr<ChallengesSaveDataV2> ResetDailyChallenges(bool autoSave,
                                                                       bool forceInit) = 0;
    virtual std::shared_ptr<ChallengesSaveDataV2> ResetWeeklyChallenges(bool autoSave,
                                                                        bool forceInit) = 0;
    virtual engine::TimeSpan GetTimeUntilReset(ChallengeType type) = 0;
};

}  // namespace game
