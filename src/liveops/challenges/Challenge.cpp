/*
 * Answers how far a challenge has come by combining its definition, looked up by id and type in
 * the config database, with the counts and claims the facade reads from the save record. No result
 * is cached, so each call goes back to the current database and record.
 */
#include "liveops/challenges/Challenge.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "liveops/challenges/IChallenges.h"
#include "persistence/records/ChallengesSaveDataV2.h"

namespace game {

const ChallengeConfig* Challenge::GetConfig() const {
    const auto database = configs_->Database();
    return database != nullptr ? database->FindChallengeConfig(challengeId_, type_) : nullptr;
}

int Challenge::TriggerCount(const ChallengeConfig& config) const {
    return facade_->GetTriggerCount(config.requiredTrigger, type_);
}

// Reaching the requirement exactly is enough; a challenge without a definition is never complete.
bool Challenge::IsComplete() const {
    const ChallengeConfig* config = GetConfig();
    return config != nullptr && TriggerCount(*config) >= config->GetRequirement(type_);
}

bool Challenge::IsClaimed() const {
    return facade_->GetSaveData()->ChallengeIsClaimed(challengeId_, type_);
}

float Challenge::GetNormalizedCompletion() const {
    const ChallengeConfig* config = GetConfig();
    if (config == nullptr) {
        return 0.0F;
    }
    const int requirement = config->GetRequirement(type_);
    // Guards the division below, where a count of 15 against a requirement of 10 gives 1.5.
    if (requirement == 0) {
        return 1.0F;
    }
    return static_cast<float>(TriggerCount(*config)) / static_cast<float>(requirement);
}

ChallengeDataPack Challenge::GetData() const {
    ChallengeDataPack data;
    // Without a definition the requirement, count and reward keep their zero defaults, while the
    // claim is still read from the record.
    data.config = GetConfig();
    if (data.config != nullptr) {
        data.requiredTriggersToComplete = data.config->GetRequirement(type_);
        data.currentTriggerCount = TriggerCount(*data.config);
        data.reward = data.config->GetReward(type_);
    }
    data.isComplete = IsComplete();
    data.isClaimed = IsClaimed();
    return data;
}

}  // namespace game
