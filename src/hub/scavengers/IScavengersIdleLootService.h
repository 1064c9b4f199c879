#pragma once

#include <string>

#include "engine/core/Event.h"
#include "hub/scavengers/ScavengerItemPacks.h"

namespace game {

// Idle coins and scrap that accrue since the last claim, up to a cap. A timer that never
// started, or a claim time in the future, counts 0 seconds.
class IScavengersIdleLootService {
public:
    virtual ~IScavengersIdleLootService();
    virtual void Initialize() = 0;
    virtual int GetTimePassedInSeconds() = 0;
    virtual float GetNormalizedProgress() = 0;
    // Coins, then random scrap, for the time passed now; not saved.
    virtual ItemPacks GetRewards() = 0;
    // Restarts the timer; grants nothing.
    virtual void Claim() = 0;
    virtual engine::Event<>& OnClaimed() = 0;
    virtual bool IsClaimAvailable() = 0;
    virtual std::string GetFormattedTimePassedInSeconds() = 0;
    virtual bool IsMaxRewardReached() = 0;
    virtual int GetSecondsLeftToClaim() = 0;
    virtual int GetSecondsLeftToClaimMax() = 0;
};

}  // namespace game
