#pragma once

#include "economy/resources/IRewardService.h"

namespace game {

// The race's reports: joined, finished with the granted rewards, the offer shown.
class IRaceEventAnalyticsService {
public:
    virtual ~IRaceEventAnalyticsService() = default;
    virtual void SendRaceEventJoined() = 0;
    virtual void SendRaceEventResourcesClaim(const ItemHolders& rewards) = 0;
    virtual void SendRaceEventOfferShown() = 0;
};

}  // namespace game
