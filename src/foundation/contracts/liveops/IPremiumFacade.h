#pragma once

#include "engine/core/Event.h"

namespace game {

// The premium state as the game flow and the run's loot bonus reach it.
class IPremiumFacade {
public:
    virtual ~IPremiumFacade() = default;
    virtual void RefreshBanner() = 0;
    virtual bool IsVipActive() = 0;
    // Rewards and timer skips that a premium player takes without an advertisement.
    virtual bool CanGetRewardForFree() = 0;
    virtual bool CanSkipTimeForFree() = 0;
    // Raised once a premium subscription has been bought.
    virtual engine::Event<>& OnVipPurchased() = 0;
};

}  // namespace game
