#pragma once

#include <string>
#include <utility>

#include "config/records/ChallengeConfig.h"

namespace game {

class IChallenges;
class IConfigsService;

// What the screens show of one challenge.
struct ChallengeDataPack {
    const ChallengeConfig* config = nullptr;
    int requiredTriggersToComplete = 0;
    int currentTriggerCount = 0;
    bool isComplete = false;
    bool isClaimed = false;
    int reward = 0;
};

// One challenge of the current sets, rebuilt from the record at every scene change.
class Challenge {
public:
    Challenge(std::string challengeId, ChallengeType type, IConfigsService& configs,
              IChallenges& facade)
        : challengeId_(std::move(challengeId)), type_(type), configs_(&configs), facade_(&facade) {}

    const std::string& ChallengeId() const { return challengeId_; }
    ChallengeType Type() const { return type_; }

    // Null when the set's list no longer defines the id.
    const ChallengeConfig* GetConfig() const;
    bool IsComplete() const;
    bool IsClaimed() const;
    // Count over requirement, not clamped; 1 for a requirement of 0.
    float GetNormalizedCompletion() const;
    ChallengeDataPack GetData() const;

private:
    int TriggerCount(const ChallengeConfig& config) const;

    std::string challengeId_;
    ChallengeType type_;
    IConfigsService* configs_;
    IChallenges* facade_;
};

}  // namespace game
