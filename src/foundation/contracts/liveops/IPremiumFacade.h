#pragma once

#include "engine/core/Event.h"

namespace game {

class IPremiumTimeService;

// The premium state: the no-ads flag and the VIP window, both kept in the shop record. Only the
// premium products' grants write it; everything else reads.
class IPremiumFacade {
public:
    virtual ~IPremiumFacade() = default;
    virtual bool IsVipActive() = 0;
    virtual bool IsNoAdsActive() = 0;
    virtual IPremiumTimeService& Time() = 0;
    // Shows or hides the banner advertisement as the premium state asks.
    virtual void RefreshBanner() = 0;
    // Raised once a premium subscription has been bought.
    virtual engine::Event<>& OnVipPurchased() = 0;
    // Extends a running VIP window by `seconds`, or starts a new one from now; sets no ads too.
    virtual void AddVipTime(int seconds) = 0;
    // Sets the no-ads flag for good and tells the SDK and the HUD.
    virtual void SetNoAds() = 0;
    // Rewards and timer skips that a premium player takes without an advertisement.
    virtual bool CanSkipTimeForFree() = 0;
    virtual bool CanGetRewardForFree() = 0;
};

}  // namespace game
