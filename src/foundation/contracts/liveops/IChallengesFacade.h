#pragma once

namespace game {

// Saved and configured by number.
enum class ChallengeTrigger : int {
    Open_World_Chests = 7,
    Destroy_Resources = 8,
    Load_Expedition = 11,
    Upgrade_Equipment = 12,
    Complete_Expedition = 14,
    Merge_Equipment = 18,
};

// The challenges as the features that advance them reach them.
class IChallengesFacade {
public:
    virtual ~IChallengesFacade() = default;
    virtual void IncreaseTrigger(ChallengeTrigger trigger, int amount) = 0;
};

}  // namespace game
