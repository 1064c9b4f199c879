#pragma once

#include "foundation/contracts/liveops/ChallengeTrigger.h"

namespace game {

// The challenges as the features that advance them reach them.
class IChallengesFacade {
public:
    virtual ~IChallengesFacade() = default;
    virtual void IncreaseTrigger(ChallengeTrigger trigger, int amount) = 0;
};

}  // namespace game
